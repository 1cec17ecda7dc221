#pragma once
// Turns every paid ad impression into revenue reports: an immediate impression event (under two
// names), a per-format "threshold" event once enough revenue has built up or enough days have
// passed, and an ad-revenue record for the attribution service. These events go straight to the
// analytics service under their plain names: no prefix, no readiness test.
#include <string>
#include <utility>
#include <vector>

#include "platform/services/analytics_parameter.hpp"
#include "services/ad_format.hpp"
#include "services/impression_data.hpp"

namespace OrbelSdk {

class AnalyticsRevenueAds {
public:
    static constexpr const char* kRevenueKeyPrefix = "revenueAd";
    static constexpr const char* kTimeKeyPrefix = "time_login_check_rev";
    // The mediation platform named in "ad_platform": a lower-case word, a setting of the build.
    static constexpr const char* kAdPlatformSetting = "ads.max.platformName";
    static constexpr const char* kDefaultAdPlatform = "max";

    // Reports one impression: realtime, threshold, attribution, in this order.
    static void SendEvent(const ImpressionData& data, AdFormat type);
    static void SendEventRealtime(const ImpressionData& data, AdFormat type);
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    static void SendEventAttribution(const ImpressionData& data);

    // Revenue accumulated since the last threshold event of the format (stored as a 32-bit float).
    static double GetRevenueCache(AdFormat type);
    static void SetRevenueCache(AdFormat type, double rev);
    // Local date-time text of the format's last threshold event; now when none was stored.
    static std::string GetTimeLogin(AdFormat type);
    static void SetTimeLogin(AdFormat type, const std::string& time);

    // Whether at least `maxDays` days have passed from the start of the calendar day of
    // `stringTimeCheck` to now. Empty: false; unreadable: true (a damaged key reports once).
    static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);

private:
    static std::vector<lt::platform::AnalyticsParameter> EventParameters(const ImpressionData& data,
                                                                         double value);
};

}  // namespace OrbelSdk
