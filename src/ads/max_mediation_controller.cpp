/*
 * Drives interstitial, rewarded, banner, app-open and MREC ads through the mediation SDK and
 * passes their state to the ad facade. Init starts the SDK, whose initialized event registers the
 * listeners and starts the ad kinds; from then on SDK events move things along. A full-screen ad
 * goes from load to show to hidden, and hiding it loads the next. Two states run side by side: the
 * "watch", which ends as soon as an interstitial or rewarded ad is displayed, and the on-screen
 * mark, which lasts until it is hidden. Rewards are tracked separately in _rewardFlow.
 */
#include "ads/max_mediation_controller.hpp"

#include <algorithm>
#include <cmath>

#include "ads/ad_layout.hpp"
#include "ads/ad_manager.hpp"
#include "ads/ad_text.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/coroutine.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/settings.hpp"
#include "player/game_manager.hpp"
#include "services/analytics_revenue_ads.hpp"
#include "services/game_setting_source.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

using platform::AdError;
using platform::AdInfo;
using platform::Log;
using platform::MediationSdk;

namespace {

// Plain integers because MarkOnScreen takes its source as an int and casts it back.
constexpr int kInter = static_cast<int>(AdManager::FullscreenSource::Interstitial);
constexpr int kRewarded = static_cast<int>(AdManager::FullscreenSource::Rewarded);
constexpr int kAppOpen = static_cast<int>(AdManager::FullscreenSource::AppOpen);

ZOGameSetting Setting() {
    return GameSettingSource::Current();
}

// As a coroutine parameter, `load` is held by value in the frame and so outlives the wait.
platform::Coroutine RetryAfter(double seconds, std::function<void()> load) {
    co_await platform::WaitForSeconds(seconds);
    load();
}

// One impression's revenue goes to analytics; `formatText` serves as both the reported format name
// and the log text, and `logLine` affects the log only.
void ReportRevenue(const AdInfo& info, const char* formatText, OrbelSdk::AdFormat format,
                   bool logLine) {
    OrbelSdk::ImpressionData data;
    data.AdFormat = formatText;
    data.AdUnitIdentifier = info.adUnitIdentifier;
    data.CountryCode = MediationSdk::GetSdkConfiguration().countryCode;
    data.NetworkName = info.networkName;
    data.Placement = info.placement;
    data.Revenue = info.revenue;
    if (logLine)
        Log::Debug(std::string("Mediation: ") + formatText + " revenue " +
                   AdNumberText(info.revenue) + " USD from " + info.networkName);
    OrbelSdk::AnalyticsRevenueAds::SendEvent(data, format);
}

}  // namespace

// Wraps a member function as an SDK listener. The Ref is resolved at each event, so an event that
// arrives after the controller's destruction is dropped instead of calling into a dead object.
template <typename... Args>
std::function<void(Args...)> MaxMediationController::Bound(
    void (MaxMediationController::*method)(Args...)) {
    platform::Ref<MaxMediationController> self(this);
    return [self, method](Args... args) {
        if (MaxMediationController* controller = self.get())
            (controller->*method)(std::move(args)...);
    };
}

std::string MaxMediationController::AoaId() const {
    return Setting().aoaId;
}

// Null when there is no facade or the application is quitting. SDK events can arrive in that
// state, so callers test the result.
AdManager* MaxMediationController::Facade() const {
    return AdManager::Exists() && !AdManager::applicationIsQuitting ? AdManager::Instance()
                                                                    : nullptr;
}

// Seconds to wait, doubling with each failure and capped: attempt 1 gives 2, attempt 3 gives 8,
// attempt 6 and above give 64. A negative attempt counts as 0 and gives 1.
double MaxMediationController::RetryDelay(int attempt) {
    return std::pow(2.0, std::min(6, std::max(0, attempt)));
}

void MaxMediationController::ResetStaticsForTests() {
    shouldShowOpenAds = true;
    shouldShowResumeAds = true;
    showedFirstOpenAd = false;
}

void MaxMediationController::OnDestroy() {
    // Drops load retries that are still waiting.
    StopAllCoroutines();
}

// --- start -------------------------------------------------------------------------------------

void MaxMediationController::Init() {
    // Set before the SDK is touched, so a second Init cannot register the listener again and
    // initialize every ad kind twice.
    if (_sdkStartRequested) return;
    _sdkStartRequested = true;
    MediationSdk::Callbacks().OnSdkInitializedEvent.AddListener(
        Bound(&MaxMediationController::OnSdkInitialized));
    MediationSdk::SetSdkKey(platform::Settings::GetString(kSdkKeySetting));
    MediationSdk::InitializeSdk();
}

void MaxMediationController::OnSdkInitialized(const platform::SdkConfiguration& configuration) {
    // Before the first load, so that no paid impression can precede its listener.
    RegisterRevenueCallbacks();
    Log::Debug("Mediation SDK initialized (country " + configuration.countryCode + ")");
    // Must come before InitializeMRecAds, which returns at once while this is false.
    _isInited = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeAppOpenAds();
    InitializeMRecAds();
}

void MaxMediationController::RegisterRevenueCallbacks() {
    auto& cb = MediationSdk::Callbacks();
    platform::Ref<MaxMediationController> self(this);
    cb.Interstitial.OnAdRevenuePaidEvent.AddListener([self](std::string, AdInfo info) {
        if (self) ReportRevenue(info, "interstitial", OrbelSdk::AdFormat::interstitial, true);
    });
    cb.Rewarded.OnAdRevenuePaidEvent.AddListener([self](std::string, AdInfo info) {
        if (self) ReportRevenue(info, "video_reward", OrbelSdk::AdFormat::video_rewarded, false);
    });
    cb.Banner.OnAdRevenuePaidEvent.AddListener([self](std::string, AdInfo info) {
        if (self) ReportRevenue(info, "banner", OrbelSdk::AdFormat::banner, true);
    });
    cb.AppOpen.OnAdRevenuePaidEvent.AddListener([self](std::string, AdInfo info) {
        if (self) ReportRevenue(info, "app_open_ad", OrbelSdk::AdFormat::app_open_ad, true);
    });
}

// --- full-screen state -------------------------------------------------------------------------

void MaxMediationController::OnStartWatchFullscreenAds() {
    AdManager* facade = Facade();
    if (!facade) return;
    // The flag changes before the callback runs, so the callback already sees the new state. The
    // callback is copied to a local first and may replace the facade's own while it runs.
    facade->SetIsWatchingFullscreenAds(true);
    if (auto start = facade->onStartFullscreenAds) start();
    Log::Debug("Full-screen ad starts");
}

void MaxMediationController::OnFinishWatchFullscreenAds() {
    AdManager* facade = Facade();
    if (!facade) return;
    facade->SetIsWatchingFullscreenAds(false);
    if (auto finish = facade->onFinishFullscreenAds) finish();
    Log::Debug("Full-screen ad finished");
}

void MaxMediationController::MarkOnScreen(int source, bool onScreen, bool wasSeen) {
    if (AdManager* facade = Facade())
        facade->SetFullscreenAdOnScreen(static_cast<AdManager::FullscreenSource>(source), onScreen,
                                        wasSeen);
}

// Reports the end of a reward flow at most once. The callback is moved out and cleared before it
// is called, so it may start another rewarded ad without being run again by that show.
void MaxMediationController::EndRewardFlow(bool paid) {
    std::function<void(bool)> onClosed = std::move(_rewardFlow.onClosed);
    _rewardFlow.onClosed = nullptr;
    if (onClosed) onClosed(paid);
}

// Asks for the load again after a delay that grows with `attempt`, the number of failures since
// the last successful load.
void MaxMediationController::ScheduleRetry(bool interstitial, int attempt) {
    double delay = RetryDelay(attempt);
    Log::Debug(std::string(interstitial ? "Interstitial" : "Rewarded ad") + " load retry in " +
               AdNumberText(delay) + " s");
    platform::Ref<MaxMediationController> self(this);
    StartCoroutine(RetryAfter(delay, [self, interstitial] {
        if (!self) return;
        if (interstitial)
            self->LoadInterstitial();
        else
            self->LoadRewardedAd();
    }));
}

// --- interstitials -----------------------------------------------------------------------------

void MaxMediationController::InitializeInterstitialAds() {
    auto& cb = MediationSdk::Callbacks().Interstitial;
    cb.OnAdLoadedEvent.AddListener(Bound(&MaxMediationController::OnInterstitialLoaded));
    cb.OnAdLoadFailedEvent.AddListener(Bound(&MaxMediationController::OnInterstitialLoadFailed));
    cb.OnAdDisplayedEvent.AddListener(Bound(&MaxMediationController::OnInterstitialDisplayed));
    cb.OnAdHiddenEvent.AddListener(Bound(&MaxMediationController::OnInterstitialHidden));
    cb.OnAdDisplayFailedEvent.AddListener(
        Bound(&MaxMediationController::OnInterstitialDisplayFailed));
    LoadInterstitial();
}

void MaxMediationController::LoadInterstitial() {
    Log::Debug("Load interstitial ad");
    MediationSdk::LoadInterstitial(Setting().interId);
}

void MaxMediationController::OnInterstitialLoaded(std::string, AdInfo info) {
    Log::Debug("Interstitial loaded from " + info.networkName);
    // A success restarts the back-off, so the next failure waits 2 seconds again.
    _interRetryAttempt = 0;
}

void MaxMediationController::OnInterstitialLoadFailed(std::string, AdError error) {
    // A rewarded ad shown meanwhile keeps its watch: the failure of the interstitial's reload
    // is not the end of that ad.
    _watchingInterstitial = false;
    if (!_watchingRewarded && !MediationSdk::IsFullscreenAdShowing()) OnFinishWatchFullscreenAds();
    Log::Debug("Interstitial failed to load: " + error.message);
    // Raised before the delay is computed, so the first failure passes 1 and never the 1-second
    // step of attempt 0.
    ++_interRetryAttempt;
    ScheduleRetry(true, _interRetryAttempt);
}

void MaxMediationController::OnInterstitialDisplayed(std::string, AdInfo) {
    // Cleared so that the hidden event that follows does not finish the same watch a second time.
    _watchingInterstitial = false;
    // The finish is marked once the ad is on screen, not when the player closes it.
    OnFinishWatchFullscreenAds();
}

void MaxMediationController::OnInterstitialDisplayFailed(std::string, AdError error, AdInfo) {
    Log::Debug("Interstitial failed to display: " + error.message);
    // The last argument says that the ad was not seen.
    MarkOnScreen(kInter, false, false);
    // Nothing is on screen: the watch that began with the show ends here, or it would never end.
    if (_watchingInterstitial) {
        _watchingInterstitial = false;
        OnFinishWatchFullscreenAds();
    }
    LoadInterstitial();
}

void MaxMediationController::OnInterstitialHidden(std::string, AdInfo) {
    MarkOnScreen(kInter, false);
    // Still set only when no displayed event came before the close; the watch is then finished
    // here.
    if (_watchingInterstitial) {
        _watchingInterstitial = false;
        OnFinishWatchFullscreenAds();
    }
    LoadInterstitial();
}

bool MaxMediationController::IsInterstitialLoaded() {
    return MediationSdk::IsInterstitialReady(Setting().interId);
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialLoaded()) {
        // Gone since the request (used up during a countdown): end the watch the facade began.
        Log::Debug("Interstitial no longer loaded at its show");
        OnFinishWatchFullscreenAds();
        return;
    }
    MediationSdk::ShowInterstitial(Setting().interId, placement);
    MarkOnScreen(kInter, true);
    // Marks the watch as the interstitial's. Whichever of displayed, display failed or hidden
    // arrives first clears it and ends the watch.
    _watchingInterstitial = true;
    OnStartWatchFullscreenAds();
}

// --- rewarded ads ------------------------------------------------------------------------------

void MaxMediationController::InitializeRewardedAds() {
    auto& cb = MediationSdk::Callbacks().Rewarded;
    cb.OnAdLoadedEvent.AddListener(Bound(&MaxMediationController::OnRewardedLoaded));
    cb.OnAdLoadFailedEvent.AddListener(Bound(&MaxMediationController::OnRewardedLoadFailed));
    cb.OnAdDisplayedEvent.AddListener(Bound(&MaxMediationController::OnRewardedDisplayed));
    cb.OnAdHiddenEvent.AddListener(Bound(&MaxMediationController::OnRewardedHidden));
    cb.OnAdDisplayFailedEvent.AddListener(Bound(&MaxMediationController::OnRewardedDisplayFailed));
    cb.OnAdReceivedRewardEvent.AddListener(
        Bound(&MaxMediationController::OnRewardedReceivedReward));
    LoadRewardedAd();
}

void MaxMediationController::LoadRewardedAd() {
    Log::Debug("Load rewarded ad");
    MediationSdk::LoadRewardedAd(Setting().rewardId);
}

void MaxMediationController::OnRewardedLoaded(std::string, AdInfo info) {
    Log::Debug("Rewarded ad loaded from " + info.networkName);
    // Remembered for the next show, so that PayReward can tell that ad's reward event from
    // another's.
    _loadedRewardCreative = info.creativeIdentifier;
    _rewardRetryAttempt = 0;
}

void MaxMediationController::OnRewardedLoadFailed(std::string, AdError error) {
    Log::Debug("Rewarded ad failed to load: " + error.message);
    ++_rewardRetryAttempt;
    // Unlike the interstitial's load failure, this leaves the watch state alone.
    ScheduleRetry(false, _rewardRetryAttempt);
}

void MaxMediationController::OnRewardedDisplayed(std::string, AdInfo) {
    _watchingRewarded = false;
    OnFinishWatchFullscreenAds();
}

void MaxMediationController::OnRewardedDisplayFailed(std::string, AdError error, AdInfo info) {
    Log::Debug("Rewarded ad failed to display: " + error.message);
    // No reward can come from an ad that never showed.
    if (_rewardFlow.open &&
        (_rewardFlow.creative.empty() || _rewardFlow.creative == info.creativeIdentifier))
        _rewardFlow.open = false;
    _watchingRewarded = false;
    _rewardedOnScreen = false;
    MarkOnScreen(kRewarded, false, false);
    // The closing callback hears false even when the flow itself was left open above because the
    // creative did not match.
    EndRewardFlow(false);
    OnFinishWatchFullscreenAds();
    LoadRewardedAd();
}

void MaxMediationController::OnRewardedHidden(std::string, AdInfo) {
    _rewardedOnScreen = false;
    MarkOnScreen(kRewarded, false);
    // Reports whether the reward had been paid by the time of the close. The flow stays open, so a
    // reward event that arrives after the hidden event is still paid, until a cancel or the next
    // show ends the flow.
    EndRewardFlow(_rewardFlow.paid);
    if (_watchingRewarded) {
        _watchingRewarded = false;
        OnFinishWatchFullscreenAds();
    }
    LoadRewardedAd();
}

void MaxMediationController::OnRewardedReceivedReward(std::string, platform::AdReward,
                                                      AdInfo info) {
    PayReward(info);
}

// Pays the current flow's reward at most once. The flow must be open and the event must carry its
// creative: a flow for creative "a" ignores an event for "b", while a flow with no recorded
// creative accepts either.
void MaxMediationController::PayReward(const AdInfo& info) {
    bool ours = _rewardFlow.creative.empty() || _rewardFlow.creative == info.creativeIdentifier;
    if (!_rewardFlow.open || !ours) {
        Log::Debug("Rewarded ad: reward not paid (already paid, or its flow has ended)");
        return;
    }
    // The flow is closed and the callback moved out before it runs, so a second event, or a new
    // show started from inside the callback, cannot pay it again.
    _rewardFlow.open = false;
    _rewardFlow.paid = true;
    std::function<void()> reward = std::move(_rewardFlow.reward);
    _rewardFlow.reward = nullptr;
    if (reward) reward();
}

// Ends the right to a reward while the ad may still be running. An empty placement matches
// whichever flow is open; otherwise the placement must be the flow's own. onClosed is kept, so the
// caller still learns of the close.
void MaxMediationController::CancelRewardFlow(const std::string& placement) {
    if (!_rewardFlow.open || (!placement.empty() && placement != _rewardFlow.placement)) return;
    Log::Debug("Rewarded ad: the flow of " + _rewardFlow.placement +
               " ended; its reward will not be paid");
    _rewardFlow.open = false;
    _rewardFlow.reward = nullptr;
}

bool MaxMediationController::IsRewardedAdLoaded() {
    return MediationSdk::IsRewardedAdReady(Setting().rewardId);
}

void MaxMediationController::ShowRewardedAd(const std::string& placement) {
    // Taken before the first check so that it belongs to this show alone; when the show fails it
    // is told false and is not left for the next one.
    std::function<void(bool)> onClosed = std::move(_nextRewardClosed);
    _nextRewardClosed = nullptr;
    if (!IsRewardedAdLoaded()) {
        Log::Debug("Rewarded ad no longer loaded at its show");
        OnFinishWatchFullscreenAds();
        if (onClosed) onClosed(false);
        return;
    }
    AdManager* facade = Facade();
    // A flow whose ad never reported its end still learns that it is over.
    EndRewardFlow(_rewardFlow.paid);
    // Filled in before the SDK call, so events raised during the show already find an open, unpaid
    // flow. The reward callback is copied from the facade now, and a later change of
    // onGetRewardedAds does not alter what this ad pays.
    _rewardFlow = {++_nextFlowId,
                   placement,
                   _loadedRewardCreative,
                   facade ? facade->onGetRewardedAds : nullptr,
                   true,
                   false,
                   std::move(onClosed)};
    // The identifier belongs to the ad being shown. Left in place, it could make a later flow
    // reject its own reward if no new one were recorded.
    _loadedRewardCreative.clear();
    MediationSdk::ShowRewardedAd(Setting().rewardId, placement);
    MarkOnScreen(kRewarded, true);
    _watchingRewarded = true;
    _rewardedOnScreen = true;
    OnStartWatchFullscreenAds();
}

// --- banner ------------------------------------------------------------------------------------

void MaxMediationController::InitializeBannerAds() {
    // Ads off at this moment: no banner for the rest of the run.
    if (!GameManager::EnableAds()) return;
    // The order matters: the banner is created first, then configured, and _bannerInited is set
    // before the closing HideBanner, whose listeners may ask for the banner's height.
    std::string unit = Setting().bannerId;
    MediationSdk::CreateBanner(unit, platform::BannerPosition::BottomCenter);
    MediationSdk::SetBannerExtraParameter(unit, "adaptive_banner", "true");
    MediationSdk::SetBannerBackgroundColor(unit, platform::Color(0, 0, 0, 0.01f));
    auto& cb = MediationSdk::Callbacks().Banner;
    cb.OnAdLoadedEvent.AddListener(Bound(&MaxMediationController::OnBannerLoaded));
    cb.OnAdLoadFailedEvent.AddListener(Bound(&MaxMediationController::OnBannerLoadFailed));
    _bannerInited = true;
    Log::Debug("Banner created");
    // The banner starts hidden and waits for ShowBanner; the dispatch also makes the layout
    // adapters give back their room.
    HideBanner();
}

bool MaxMediationController::IsBannerAdLoaded() {
    // True from the banner's creation on, whether or not an ad has filled it.
    return _bannerInited;
}

void MaxMediationController::ShowBanner() {
    MediationSdk::ShowBanner(Setting().bannerId);
    // Sent even if no ad has loaded yet, so layouts make room at the request and not at the fill.
    if (AdManager* facade = Facade()) facade->onShowBanner.Dispatch();
}

void MaxMediationController::HideBanner() {
    MediationSdk::HideBanner(Setting().bannerId);
    if (AdManager* facade = Facade()) facade->onHideBanner.Dispatch();
}

void MaxMediationController::OnBannerLoaded(std::string, AdInfo info) {
    Log::Debug("Banner loaded from " + info.networkName);
    // The layout adapters listen to this and measure the height again, which can change with the
    // loaded ad.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnBannerLoaded.Dispatch();
}

void MaxMediationController::OnBannerLoadFailed(std::string, AdError error) {
    Log::Debug("Banner failed to load: " + error.message);
}

// In screen pixels: the layout height times the density, so 50 at density 3 gives 150. Zero until
// the banner exists, which the adapters turn into no extra room.
float MaxMediationController::GetBannerHeight() {
    if (!_bannerInited) return 0;
    return MediationSdk::GetScreenDensity() *
           MediationSdk::GetBannerLayout(Setting().bannerId).height;
}

// --- app-open ads ------------------------------------------------------------------------------

void MaxMediationController::InitializeAppOpenAds() {
    auto& cb = MediationSdk::Callbacks().AppOpen;
    cb.OnAdHiddenEvent.AddListener(Bound(&MaxMediationController::OnAppOpenHidden));
    cb.OnAdDisplayedEvent.AddListener(Bound(&MaxMediationController::OnAppOpenDisplayed));
    cb.OnAdLoadedEvent.AddListener(Bound(&MaxMediationController::OnAppOpenLoaded));
    platform::Ref<MaxMediationController> self(this);
    // Only the on-screen mark is taken back, as not seen. No load starts here; TryShowAppOpenAd
    // requests one when it finds none ready.
    cb.OnAdDisplayFailedEvent.AddListener([self](std::string, AdError, AdInfo) {
        if (self) self->MarkOnScreen(kAppOpen, false, false);
    });
    MediationSdk::LoadAppOpenAd(AoaId());
}

void MaxMediationController::OnAppOpenLoaded(std::string, AdInfo) {
    // Until an app-open ad has been displayed, each load tries to show at once; afterwards a
    // loaded ad waits for a resume.
    if (!showedFirstOpenAd && shouldShowOpenAds) TryShowAppOpenAd();
}

void MaxMediationController::OnAppOpenDisplayed(std::string, AdInfo) {
    // Set on display and not on the request, so a show that was refused or failed leaves the
    // first-start attempt pending.
    showedFirstOpenAd = true;
}

void MaxMediationController::OnAppOpenHidden(std::string, AdInfo) {
    MarkOnScreen(kAppOpen, false);
    MediationSdk::LoadAppOpenAd(AoaId());
}

// Shows the app-open ad if ads are on, no watch is running and the facade reports the screen free.
// With no ad ready it only requests one, which is then shown on load only while the first-start
// phase lasts.
void MaxMediationController::TryShowAppOpenAd() {
    AdManager* facade = Facade();
    if (!GameManager::EnableAds() || (facade && facade->IsWatchingFullscreenAds())) return;
    // Never over or right after another full-screen ad, nor over a countdown.
    if (facade && !facade->FullscreenBusyReason().empty()) {
        platform::AdTrace::Emit("appOpen", "", "refused",
                                {{"reason", facade->FullscreenBusyReason()}});
        return;
    }
    if (MediationSdk::IsAppOpenAdReady(AoaId())) {
        MediationSdk::ShowAppOpenAd(AoaId());
        MarkOnScreen(kAppOpen, true);
    } else
        MediationSdk::LoadAppOpenAd(AoaId());
}

void MaxMediationController::OnApplicationPause(bool paused) {
    // Runs on return from a pause. Before the SDK has initialized there is nothing to show or
    // load.
    if (!paused && _isInited && shouldShowResumeAds) TryShowAppOpenAd();
}

// --- MREC --------------------------------------------------------------------------------------

void MaxMediationController::InitializeMRecAds() {
    if (!_isInited) return;
    // Positions are worked out in density-independent units: 1920x1080 pixels at density 3 become
    // 640x360 before the layout is computed.
    float d = MediationSdk::GetScreenDensity();
    float w = static_cast<float>(platform::Screen::width()) / d;
    float h = static_cast<float>(platform::Screen::height()) / d;
    // 300x250, centred, its bottom edge at 85 % of the screen's height but above the bottom
    // banner's slot (on a landscape screen 85 % would reach into it).
    platform::Vec2 point = AdLayout::MRecPoint(w, h);
    float x = point.x;
    float y = point.y;
    MediationSdk::CreateMRec(Setting().mrecId, x, y);
    _mrecInited = true;
    Log::Debug("MREC: " + AdNumberText(d) + " == " + AdNumberText(w) + " - " + AdNumberText(h) +
               " == " + AdNumberText(x) + " - " + AdNumberText(y));
}

void MaxMediationController::ShowMRec() {
    if (!GameManager::EnableAds()) return;
    // The wish is recorded even while suspended, so that SuspendMRec(false) can carry it out
    // later.
    _mrecWanted = true;
    // Number of popups open at the moment of the request, or 0 without a GUI manager.
    _mrecPopupDepth =
        GUIManager::Exists() ? static_cast<int>(GUIManager::Instance()->ShowingPopups().size()) : 0;
    if (!_mrecSuspended) MediationSdk::ShowMRec(Setting().mrecId);
}

void MaxMediationController::HideMRec() {
    // Clearing the wish keeps the end of a suspension from bringing the ad back.
    _mrecWanted = false;
    MediationSdk::HideMRec(Setting().mrecId);
}

// Hides the MREC for a while without forgetting that it is wanted. Ending the suspension shows it
// again only if it is still wanted and ads are still on; repeating the current state does nothing.
void MaxMediationController::SuspendMRec(bool suspended) {
    if (_mrecSuspended == suspended) return;
    _mrecSuspended = suspended;
    if (suspended)
        MediationSdk::HideMRec(Setting().mrecId);
    else if (_mrecWanted && GameManager::EnableAds())
        MediationSdk::ShowMRec(Setting().mrecId);
}

}  // namespace lt
