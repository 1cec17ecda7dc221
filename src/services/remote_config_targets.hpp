#pragma once
// The ad-side values that remote configuration tunes. They belong to the ad components (the
// facade's cooldown and first-interstitial delay, the mediation backend's app-open switches, the
// ad network's consent switch and app-open retry time); the ad code hands over how to read and
// write them, so that remote configuration needs no knowledge of those components. The functions
// are called on the main thread for the rest of the run: reach the components through their
// singletons or a Ref, not a raw pointer. A missing function leaves that value untouched.
#include <functional>

namespace lt {

struct RemoteConfigTargets {
    // The facade's current values become the registered defaults.
    std::function<float()> interCooldown;
    std::function<float()> delayFirstInter;

    std::function<void(bool)> setShouldShowOpenAds;    // "AppOpenAds"
    std::function<void(bool)> setShouldShowResumeAds;  // "AppResumeAds"
    std::function<void(int)> setTryGetAoaTime;      // "TryGetAOATime", seconds; -1: no late retry
    std::function<void(bool)> setEnableGdpr;        // "GDPR"
    std::function<void(float)> setInterCooldown;    // "InterAdsCooldown", seconds
    std::function<void(float)> setDelayFirstInter;  // "DelayFirstInter", seconds
    // "InterSharedCooldown" and "InterSharedFirstDelay", real seconds; below 0: not set.
    std::function<void(float)> setSharedInterCooldown;
    std::function<void(float)> setSharedFirstInterDelay;
};

}  // namespace lt
