/*
 * Holds the key texts under which remote values are registered with a default and later read, so
 * both sides share one spelling. The texts must match the server's keys character for character,
 * and the styles differ: the two revenue keys are lower case with underscores, the others mostly
 * capitalised words.
 */
#pragma once
// The keys of remote configuration.

namespace lt {

struct RemoteConfigParam {
    static constexpr const char* MinValueRevenue = "min_value_revenue";
    // Read as a whole number; a value such as "1.5" is not one and leaves the default in place.
    static constexpr const char* ConfigMaxDaySendRevenue = "config_max_day_send_revenue";
    static constexpr const char* AdsEnabled = "AdsEnabled";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* AppOpenAds = "AppOpenAds";
    static constexpr const char* AppResumeAds = "AppResumeAds";
    static constexpr const char* WaterfallTierCount = "WaterfallTierCount";
    static constexpr const char* TestFillAOA = "TestFillAOA";
    static constexpr const char* TryGetAOATime = "TryGetAOATime";
    static constexpr const char* InterAdsCooldown = "InterAdsCooldown";
    static constexpr const char* DelayFirstInter = "DelayFirstInter";
    // Shared by every interstitial placement; below 0 (the default): not set.
    static constexpr const char* InterSharedCooldown = "InterSharedCooldown";
    // Registered as -1.0, like the shared cooldown, and handed on unchanged, so its receiver must
    // handle a negative value.
    static constexpr const char* InterSharedFirstDelay = "InterSharedFirstDelay";
    static constexpr const char* EnableCampaign = "EnableCampaign";
    static constexpr const char* EnableCampaignTut = "EnableCampaignTut";
};

}  // namespace lt
