#pragma once
// One paid ad impression as the mediation backend reports it.
#include <string>

namespace OrbelSdk {

struct ImpressionData {
    std::string AdFormat;  // "interstitial", "video_reward", "banner" or "app_open_ad"
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    std::string Placement;  // empty for banners and app-open ads
    double Revenue = 0;     // US dollars
};

}  // namespace OrbelSdk
