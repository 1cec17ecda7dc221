#pragma once
// What the mediation SDK reports about an ad: the ad itself, an error, a reward, and the SDK's
// configuration once it has started.
#include <string>

namespace lt::platform {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // as given to the show call; empty for banners, MRECs, app-open ads
    std::string creativeIdentifier;
    double revenue = 0;  // US dollars of this impression; 0 until it is paid
    std::string revenuePrecision = "estimated";
};

struct AdError {
    int code = 0;
    std::string message;

    // Codes as the mediation SDK uses them.
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kNotInitialized = -5601;
    static constexpr int kNotReady = -24;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kDisplayFailed = -4205;
};

struct AdReward {
    std::string label = "coins";
    int amount = 1;
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

}  // namespace lt::platform
