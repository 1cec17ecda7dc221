#pragma once
// The one place through which the game asks for an ad. A caller names a placement (where in
// the game the ad is asked for), passes its callbacks, and learns whether an ad flow started.
// The facade checks the ad permissions (GameManager::EnableAds / EnableRewardAds /
// NetworkAvailable), the interstitial cooldown and first-interstitial delay, puts the countdown
// popup in front of an interstitial when asked, tells the player when no rewarded video is
// there, and switches the bottom banner between its two sources. Loading and showing is the
// backend's (IMediationController), plus the ad network's own banner (AdmobManager).
//
//   AdManager::Instance()->ShowRewardedAds("UnlockTrack", [this] { Unlock(); });
//
// A reward is paid only through the reward callback, at most once per ad, and only to the
// flow that asked for that ad; a flow that ends by itself while its ad is still on screen (a
// countdown that ran out) calls CancelRewardedAds so that the ad pays nothing after it.
#include <functional>
#include <memory>
#include <string>

#include "ads/ads_network.hpp"
#include "ads/i_mediation_controller.hpp"
#include "foundation/event_relay.hpp"
#include "foundation/singleton.hpp"
#include "platform/object.hpp"

namespace lt {

class AdmobManager;
class MaxMediationController;

class AdManager : public Singleton<AdManager> {
public:
    using Callback = std::function<void()>;

    AdsNetwork network = AdsNetwork::Max;
    // Scene references. When the scene sets none, the facade makes its backend on its own object
    // and takes the ad network's singleton.
    platform::Ref<MaxMediationController> maxMediation;
    platform::Ref<AdmobManager> admobManager;

    // Replaced at every show request (an interstitial request empties onGetRewardedAds).
    Callback onStartFullscreenAds;
    Callback onFinishFullscreenAds;
    Callback onGetRewardedAds;

    bool IsWatchingFullscreenAds() const { return _isWatchingFullscreenAds; }
    void SetIsWatchingFullscreenAds(bool watching) { _isWatchingFullscreenAds = watching; }

    // Seconds of game time; remote keys "InterAdsCooldown" and "DelayFirstInter".
    float interCooldown = 30;
    float delayFirstInter = 30;
    // Pacing shared by every interstitial placement, in real seconds; below 0 (the default) it
    // is not set and each placement keeps its own pacing. Remote keys "InterSharedCooldown" (from
    // the start of the last interstitial) and "InterSharedFirstDelay" (from the start of the run).
    float sharedInterCooldown = -1;
    float sharedFirstInterDelay = -1;
    // No full-screen ad starts this soon after another one closed (real seconds).
    static constexpr double kFullscreenGapSeconds = 1.0;

    // True from the moment a full-screen ad (interstitial, rewarded or app-open, from either
    // backend) covers the screen until it closes. The backends report it.
    enum class FullscreenSource : unsigned {
        Interstitial = 1,
        Rewarded = 2,
        AppOpen = 4,
        NetworkAppOpen = 8
    };
    bool IsFullscreenAdOnScreen() const { return _fullscreenOnScreen != 0; }
    // Each source reports its own ad; a failure of one never clears another's.
    // `wasSeen` false: it never reached the screen (a failed display), so no gap follows it.
    void SetFullscreenAdOnScreen(FullscreenSource source, bool onScreen, bool wasSeen = true);
    // Raised with true when a full-screen ad covers the screen and with false when it closed.
    EventRelay<bool> onFullscreenAdOnScreen;
    // Why a full-screen ad asked for now could not go on screen ("" when it could): another one
    // is up, a countdown is running, or one closed less than kFullscreenGapSeconds ago.
    std::string FullscreenBusyReason() const;

    EventRelay<> onShowBanner;
    EventRelay<> onHideBanner;

    // Starts the backend once (the game manager at start); later calls do nothing.
    void Init();
    void RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward);

    bool IsInterstitialAdReady();
    bool IsRewardAdReady();
    bool IsBannerAdReady();

    // The interstitial of game breaks: only after delayFirstInter seconds of game time and
    // interCooldown seconds since the last attempt (a refused attempt counts).
    bool TryShowInterstitialAd(const std::string& placement, bool notif, Callback onStart = {},
                               Callback onFinish = {});
    // The interstitial without cooldown; `notif` puts the countdown popup in front of it.
    bool ShowInterstitialAd(const std::string& placement, bool notif, Callback onStart = {},
                            Callback onFinish = {});
    // True when the ad is shown; with rewarded ads off the reward is granted at once (false).
    // `onClosed`, if given, learns how a shown ad ended: true when it paid its reward, false
    // when it closed without (or could not be shown after all). It is not run when the result
    // is false: the caller knows then.
    using ClosedCallback = std::function<void(bool rewarded)>;
    bool ShowRewardedAds(const std::string& placement, Callback onGetReward, Callback onStart = {},
                         Callback onFinish = {}, ClosedCallback onClosed = {});
    // The flow that asked for a rewarded ad with this placement is over: its ad, if still on
    // screen, pays nothing. An empty placement ends whichever flow is pending.
    void CancelRewardedAds(const std::string& placement = "");
    // A rewarded ad is on screen now (shown and not yet hidden).
    bool IsRewardedAdOnScreen() const;

    bool ShowBanner(AdsNetwork adsNetwork);
    void HideBanner();
    // Pixel height of the mediation banner; 0 while ads are off or the banner is not set up.
    float GetBannerHeight();

    // "Inter_" / "Reward_" in front of `input` unless it already starts with it.
    static std::string VerifyInterAdPlacement(const std::string& input);
    static std::string VerifyRewardAdPlacement(const std::string& input);

    // The backend in use (nullptr when none, or when it was destroyed).
    IMediationController* MediationController() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowInterstitialStep(const std::string& placement);

    IMediationController* _mediationController = nullptr;
    std::weak_ptr<void> _mediationLife;
    bool _isWatchingFullscreenAds = false;
    bool _isInited = false;
    float _lastTimeShowInter = -999;
    unsigned _fullscreenOnScreen = 0;       // FullscreenSource bits
    double _lastFullscreenClosedAt = -1e9;  // unscaled time
    double _lastInterShownAt = -1e9;        // unscaled time
};

}  // namespace lt
