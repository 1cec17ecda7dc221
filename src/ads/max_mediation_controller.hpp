#pragma once
// The ad backend over the mediation SDK. Starts the SDK, keeps one interstitial and one rewarded
// ad loaded (a failed load is retried after 2, 4, 8, 16, 32, 64, 64 ... s of game time), sets
// up the bottom banner, the medium rectangle (MREC) and the app-open ad, keeps the facade's
// full-screen state and callbacks in step with the SDK, and reports every paid impression.
//
// A full-screen ad counts as watched from the show until it is on screen (the SDK's displayed
// event), a failed display or, for an interstitial, a failed load; a show that finds nothing
// loaded ends at once, so the state never stays set.
//
// Rewards: the reward callback registered for a rewarded ad is bound to that ad when it is
// shown. The ad pays it at most once, never a later request's callback, and nothing after its
// flow was cancelled (CancelRewardFlow).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "ads/i_mediation_controller.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/ads/ad_info.hpp"

namespace lt {

class AdManager;

class MaxMediationController : public ZOBehaviour, public IMediationController {
public:
    // The mediation SDK key: a build setting, never logged.
    static constexpr const char* kSdkKeySetting = "ads.max.sdkKey";

    static inline bool shouldShowOpenAds = true;    // "AppOpenAds"
    static inline bool shouldShowResumeAds = true;  // "AppResumeAds"
    // The first-start app-open phase is over (an app-open ad was displayed, or the first scene
    // load stopped waiting for one).
    static inline bool showedFirstOpenAd = false;

    bool IsInited() const { return _isInited; }
    std::string AoaId() const;

    void Init() override;
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdLoaded() override;
    // From the show of a rewarded ad until it is hidden (or fails to show).
    bool IsRewardedAdOnScreen() const { return _rewardedOnScreen; }
    void ShowRewardedAd(const std::string& placement) override;
    bool IsBannerAdLoaded() override;
    void ShowBanner() override;
    void HideBanner() override;

    float GetBannerHeight();
    void ShowMRec();
    void HideMRec();
    // Held off screen while another ad surface takes its place (the expanded collapsible
    // banner); it comes back when that one is gone, if it is still wanted.
    void SuspendMRec(bool suspended);
    bool IsMRecWanted() const { return _mrecWanted; }
    // How many popups were open when it was last asked for: a popup opened over the panel that
    // asked for it was not laid out around it.
    int MRecPopupDepth() const { return _mrecPopupDepth; }
    // The popup that asked for it closed: it belongs to the panel below from now on.
    void NotePopupsOpen(int popups) { _mrecPopupDepth = std::min(_mrecPopupDepth, popups); }

    // Ends the pending reward of `placement` (any placement when empty).
    void CancelRewardFlow(const std::string& placement);
    // How the next rewarded ad shown ends, for the flow that asks for it (true: it paid).
    void SetNextRewardClosed(std::function<void(bool)> onClosed) {
        _nextRewardClosed = std::move(onClosed);
    }

    // Seconds before the next load after `attempt` consecutive failures: 2^min(6, attempt).
    static double RetryDelay(int attempt);
    int InterRetryAttempt() const { return _interRetryAttempt; }
    int RewardRetryAttempt() const { return _rewardRetryAttempt; }
    bool BannerInited() const { return _bannerInited; }

    // Forgets the SDK's callbacks registered by the controllers (a fresh world in tests).
    static void ResetStaticsForTests();

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct RewardFlow {
        std::uint64_t id = 0;
        std::string placement;
        std::string creative;  // the ad it belongs to
        std::function<void()> reward;
        bool open = false;
        bool paid = false;
        std::function<void(bool)> onClosed;  // run once when the ad ends
    };
    void EndRewardFlow(bool paid);
    void MarkOnScreen(int source, bool onScreen, bool wasSeen = true);

    void OnSdkInitialized(const platform::SdkConfiguration& configuration);
    void RegisterRevenueCallbacks();
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();
    void InitializeAppOpenAds();
    void TryShowAppOpenAd();
    void InitializeMRecAds();
    void ScheduleRetry(bool interstitial, int attempt);
    void PayReward(const platform::AdInfo& info);
    AdManager* Facade() const;
    // SDK handlers that outlive this component do nothing.
    template <typename... Args>
    std::function<void(Args...)> Bound(void (MaxMediationController::*method)(Args...));

    void OnInterstitialLoaded(std::string unit, platform::AdInfo info);
    void OnInterstitialLoadFailed(std::string unit, platform::AdError error);
    void OnInterstitialDisplayed(std::string unit, platform::AdInfo info);
    void OnInterstitialDisplayFailed(std::string unit, platform::AdError error,
                                     platform::AdInfo info);
    void OnInterstitialHidden(std::string unit, platform::AdInfo info);
    void OnRewardedLoaded(std::string unit, platform::AdInfo info);
    void OnRewardedLoadFailed(std::string unit, platform::AdError error);
    void OnRewardedDisplayed(std::string unit, platform::AdInfo info);
    void OnRewardedDisplayFailed(std::string unit, platform::AdError error, platform::AdInfo info);
    void OnRewardedHidden(std::string unit, platform::AdInfo info);
    void OnRewardedReceivedReward(std::string unit, platform::AdReward reward,
                                  platform::AdInfo info);
    void OnBannerLoaded(std::string unit, platform::AdInfo info);
    void OnBannerLoadFailed(std::string unit, platform::AdError error);
    void OnAppOpenLoaded(std::string unit, platform::AdInfo info);
    void OnAppOpenDisplayed(std::string unit, platform::AdInfo info);
    void OnAppOpenHidden(std::string unit, platform::AdInfo info);

    bool _isInited = false;
    bool _sdkStartRequested = false;
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    bool _bannerInited = false;
    bool _mrecInited = false;
    bool _mrecWanted = false;
    bool _mrecSuspended = false;
    int _mrecPopupDepth = 0;
    std::string _loadedRewardCreative;
    std::uint64_t _nextFlowId = 0;
    RewardFlow _rewardFlow;
    std::function<void(bool)> _nextRewardClosed;
    bool _watchingInterstitial = false;  // between its show and its end
    bool _watchingRewarded = false;
    bool _rewardedOnScreen = false;
};

}  // namespace lt
