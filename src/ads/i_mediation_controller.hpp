#pragma once
// What the ad facade asks of an ad backend.
#include <string>

namespace lt {

class IMediationController {
public:
    virtual ~IMediationController() = default;

    // Starts the ad SDK and the loading of every ad kind.
    virtual void Init() = 0;
    // A full-screen ad starts: the facade's IsWatchingFullscreenAds becomes true and its
    // onStartFullscreenAds runs.
    virtual void OnStartWatchFullscreenAds() = 0;
    // It finished: IsWatchingFullscreenAds becomes false and onFinishFullscreenAds runs.
    virtual void OnFinishWatchFullscreenAds() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    // The backend runs the facade's onGetRewardedAds when the reward is granted.
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual bool IsBannerAdLoaded() = 0;
    // Shows the bottom banner and dispatches the facade's onShowBanner.
    virtual void ShowBanner() = 0;
    // Hides it and dispatches the facade's onHideBanner.
    virtual void HideBanner() = 0;
};

}  // namespace lt
