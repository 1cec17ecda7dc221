/*
 * Reports the revenue of one ad impression in three ways: as events sent at once, as a sum that is
 * held back until it is large or old enough, and as a record for the attribution service. The sum
 * and the start of its period are kept per ad format in PlayerPrefs, so small amounts carry over a
 * restart. SendEvent runs all three for each impression.
 */
#include "services/analytics_revenue_ads.hpp"

#include "platform/date_time.hpp"
#include "platform/services/ad_revenue_connector.hpp"
#include "platform/services/analytics.hpp"
#include "platform/settings.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/wall_clock.hpp"
#include "services/remote_config_manager.hpp"

namespace OrbelSdk {
namespace {

using lt::platform::PlayerPrefs;

constexpr const char* kCurrency = "USD";

// The format's name is part of the stored key; changing a name in AdFormatName would leave the sum
// saved under the old one behind.
std::string RevenueKey(AdFormat type) {
    return std::string(AnalyticsRevenueAds::kRevenueKeyPrefix) + AdFormatName(type);
}
std::string TimeKey(AdFormat type) {
    return std::string(AnalyticsRevenueAds::kTimeKeyPrefix) + AdFormatName(type);
}

std::string NowText() {
    return lt::platform::DateTime::Now().ToIso8601();
}

// The remote tuning, or its defaults when remote configuration is gone (the application quits).
struct Threshold {
    // A float constant widened to double, slightly above 0.1, so a double sum of exactly 0.1 still
    // counts as below it.
    double minValueRevenue = 0.1f;
    int maxDays = 1;
};

Threshold CurrentThreshold() {
    Threshold threshold;
    // Asked before Instance(), so an impression reported during shutdown uses the defaults.
    if (lt::RemoteConfigManager::applicationIsQuitting) return threshold;
    if (auto* remote = lt::RemoteConfigManager::Instance()) {
        threshold.minValueRevenue = remote->minValueRevenue;
        threshold.maxDays = remote->configMaxDaySendRevenue;
    }
    return threshold;
}

}  // namespace

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
    SendEventRealtime(data, type);
    SendEventThreshold(data, type);
    SendEventAttribution(data);
}

// `value` is passed separately because it differs by event: the impression's own revenue in the
// realtime events, the collected sum in the threshold event. The other fields describe the current
// impression in both cases.
std::vector<lt::platform::AnalyticsParameter> AnalyticsRevenueAds::EventParameters(
    const ImpressionData& data, double value) {
    return {
        {"ad_platform", lt::platform::Settings::GetString(kAdPlatformSetting, kDefaultAdPlatform)},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"currency", kCurrency},
        {"value", value},
        {"placement", data.Placement},
        {"country_code", data.CountryCode},
        {"ad_format", data.AdFormat},
    };
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AdFormat) {
    auto parameters = EventParameters(data, data.Revenue);
    lt::platform::Analytics::LogEvent("ad_impression", parameters);
    lt::platform::Analytics::LogEvent("ad_impression_kestra", parameters);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    double sum = GetRevenueCache(type) + data.Revenue;
    Threshold threshold = CurrentThreshold();
    bool due = CheckConditionDay(GetTimeLogin(type), threshold.maxDays);
    if (sum < threshold.minValueRevenue && !due) {
        SetRevenueCache(type, sum);
    } else {
        lt::platform::Analytics::LogEvent("ad_impression_threshold", EventParameters(data, sum));
        SetRevenueCache(type, 0);
        // The period restarts together with the sum, so the day limit counts from the last report.
        SetTimeLogin(type, NowText());
    }
    // Written at once: a cache restored from an older disk state would report revenue twice.
    PlayerPrefs::Save();
}

void AnalyticsRevenueAds::SendEventAttribution(const ImpressionData& data) {
    lt::platform::AdRevenueConnector::LogAdRevenue(
        data.NetworkName, lt::platform::MediationNetwork::HouseMediation, data.Revenue, kCurrency,
        {{"country", data.CountryCode},
         {"ad_unit", data.AdUnitIdentifier},
         {"ad_type", data.AdFormat},
         {"placement", data.Placement}});
}

double AnalyticsRevenueAds::GetRevenueCache(AdFormat type) {
    return PlayerPrefs::GetFloat(RevenueKey(type), 0.0f);
}

void AnalyticsRevenueAds::SetRevenueCache(AdFormat type, double rev) {
    // Preferences hold floats, so the running sum is rounded to float precision at each
    // impression.
    PlayerPrefs::SetFloat(RevenueKey(type), static_cast<float>(rev));
}

std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) {
    return PlayerPrefs::GetString(TimeKey(type), NowText());
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, const std::string& time) {
    PlayerPrefs::SetString(TimeKey(type), time);
}

// Days count from local midnight of the stored date, not from the stored hour. Stored on Monday at
// 23:00 and checked on Tuesday at 00:30, the span is 24.5 hours or 1.02 days, so a limit of 1 is
// met after 90 minutes.
bool AnalyticsRevenueAds::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
    if (stringTimeCheck.empty()) return false;
    // A text without offset is a local date-time, as the device would read it.
    auto moment = lt::platform::WallClock::ParseIso8601(stringTimeCheck);
    // An unreadable time counts as due: the sum is sent and SendEventThreshold replaces the text
    // with a fresh one.
    if (!moment) return true;
    auto dayStart = lt::platform::DateTime::FromTimePoint(*moment).LocalDate();
    double elapsedDays = lt::platform::DateTime::Now().SecondsSince(dayStart) / 86400.0;
    return elapsedDays >= maxDays;
}

}  // namespace OrbelSdk
