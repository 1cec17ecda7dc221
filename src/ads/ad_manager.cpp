/*
 * Takes requests for ads through a chain of checks, each refusal leaving a trace with its reason,
 * and hands the ones that pass to the mediation backend. Awake must have run before Init, because
 * it picks that backend. A full-screen request stores its callbacks on the manager, marks the
 * watch as started and only then shows the ad. The backends report back through
 * SetFullscreenAdOnScreen, whose bits and closing time decide whether the next request is refused
 * as busy. Game time paces TryShowInterstitialAd, while the shared pacing and the gap after an ad
 * use unscaled time.
 */
#include "ads/ad_manager.hpp"

#include "ads/ad_layout.hpp"
#include "ads/admob_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "ads/popup_inter_ads_notif.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "player/game_manager.hpp"
#include "services/analytic_manager.hpp"
#include "ui/popup_no_internet.hpp"
#include "ui/popup_notification.hpp"

namespace lt {

namespace {
using platform::AdSimKind;
using platform::AdSimKindName;
using platform::AdTrace;

constexpr const char* kNoInterEvent = "monetize_novideo_inter";
constexpr const char* kNoRewardedEvent = "monetize_novideo_rewarded";
constexpr const char* kNoRewardedMessage = "No reward video available! Try again later.";
constexpr float kNoRewardedMessageSeconds = 3;
constexpr int kCountdownSeconds = 3;

// rfind with position 0 tests the start of the text only. "Home" becomes "Inter_Home",
// "Inter_Home" stays as it is, and an empty input gives the bare prefix.
std::string WithPrefix(const std::string& prefix, const std::string& input) {
    return input.rfind(prefix, 0) == 0 ? input : prefix + input;
}
}  // namespace

void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    // Only Max gets a backend. For another network the pointer stays null, and the readiness
    // checks then answer false. A component set by the scene wins over one found on this object,
    // and a new one is added last.
    if (network == AdsNetwork::Max) {
        if (!maxMediation) {
            maxMediation = GetComponent<MaxMediationController>();
            if (!maxMediation) maxMediation = gameObject()->AddComponent<MaxMediationController>();
        }
        _mediationController = maxMediation.get();
        // The raw interface pointer cannot tell that the component is gone; this token can, and
        // MediationController() asks it before each use.
        _mediationLife = maxMediation->LifeToken();
    } else {
        platform::Log::Warning(std::string("AdManager: no backend for the network ") +
                               AdsNetworkName(network) + "; ads are off");
    }
    if (!admobManager) admobManager = AdmobManager::Instance();
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnNoAdsGranted.AddListener(this, &AdManager::HideBanner);
}

void AdManager::Update() {
    AdLayout::Apply(*this);
}

void AdManager::OnDestroy() {
    // The hub holds a listener bound to this object, so it has to be taken off before the object
    // goes.
    if (EventGlobalManager::Exists() && !EventGlobalManager::applicationIsQuitting)
        if (auto* hub = EventGlobalManager::Instance())
            hub->OnNoAdsGranted.RemoveListener(this, &AdManager::HideBanner);
}

IMediationController* AdManager::MediationController() const {
    // A token that was never set counts as expired too, so one test covers both no backend and a
    // destroyed one.
    return _mediationLife.expired() ? nullptr : _mediationController;
}

void AdManager::Init() {
    if (_isInited) return;
    // Set before the backend is looked up: a call made while there is none uses up the single
    // start.
    _isInited = true;
    if (auto* backend = MediationController()) backend->Init();
}

// All three are replaced together. Passing an empty reward callback, as the interstitials do,
// keeps a reward left from an earlier ad from being paid by this one.
void AdManager::RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward) {
    onStartFullscreenAds = std::move(onStartAds);
    onFinishFullscreenAds = std::move(onFinishAds);
    onGetRewardedAds = std::move(onGetReward);
}

bool AdManager::IsInterstitialAdReady() {
    auto* backend = MediationController();
    return backend && backend->IsInterstitialLoaded();
}

bool AdManager::IsRewardAdReady() {
    auto* backend = MediationController();
    return backend && backend->IsRewardedAdLoaded();
}

bool AdManager::IsBannerAdReady() {
    auto* backend = MediationController();
    return backend && backend->IsBannerAdLoaded();
}

bool AdManager::TryShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                      Callback onFinish) {
    // Game time: a mode paused at time scale 0 counts neither towards the delay nor the cooldown.
    float t = static_cast<float>(platform::Time::time());
    // Both limits are strict. With the defaults of 30, an attempt at t = 31 passes, since the
    // starting value -999 lies far enough back; the next one must wait until t is above 61.
    if (!(t > delayFirstInter)) return false;
    if (!(t - _lastTimeShowInter > interCooldown)) return false;
    // Before the show: a refused or failed attempt restarts the cooldown too.
    _lastTimeShowInter = t;
    return ShowInterstitialAd(placement, notif, std::move(onStart), std::move(onFinish));
}

// Keeps one bit per source, so that overlapping ads are counted apart. With an interstitial (1)
// and an app-open ad (4) up the mask is 5; when the interstitial closes, 4 is left and the screen
// still counts as covered.
void AdManager::SetFullscreenAdOnScreen(FullscreenSource source, bool onScreen, bool wasSeen) {
    const bool was = _fullscreenOnScreen != 0;
    const unsigned bit = static_cast<unsigned>(source);
    if (onScreen)
        _fullscreenOnScreen |= bit;
    else if (_fullscreenOnScreen & bit)
        _fullscreenOnScreen &= ~bit;
    else
        return;  // not this source's ad
    // Stored before the dispatch, so a listener that asks for an ad on hearing the close already
    // meets the gap.
    if (!onScreen && wasSeen) _lastFullscreenClosedAt = platform::Time::unscaledTime();
    // Raised only when the mask goes from zero to non-zero or back, so a repeated report or a
    // second ad on top sends nothing. On such a change !was is the new state.
    if (was != (_fullscreenOnScreen != 0)) onFullscreenAdOnScreen.Dispatch(!was);
}

std::string AdManager::FullscreenBusyReason() const {
    if (IsFullscreenAdOnScreen()) return "fullscreen_on_screen";
    if (PopupInterAdsNotif::Instance) return "countdown_on_screen";
    // Strict, so a request exactly one second after the close passes. The starting value -1e9 lets
    // the first request of a run through.
    if (platform::Time::unscaledTime() - _lastFullscreenClosedAt < kFullscreenGapSeconds)
        return "fullscreen_just_closed";
    return "";
}

// True means that the flow has started: with `notif` the ad itself comes only after the countdown.
// This function leaves delayFirstInter and interCooldown to TryShowInterstitialAd and checks just
// the shared pacing.
bool AdManager::ShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                   Callback onFinish) {
    const char* kind = AdSimKindName(AdSimKind::Interstitial);
    AdTrace::Emit(kind, placement, "requested", {{"countdown", notif}});
    if (!GameManager::EnableAds()) {
        AdTrace::Emit(kind, placement, "refused", {{"reason", "ads_off"}});
        return false;
    }
    // Never over, right behind or right after another full-screen ad: refused as not ready.
    if (std::string busy = FullscreenBusyReason(); !busy.empty()) {
        AdTrace::Emit(kind, placement, "refused", {{"reason", busy}});
        return false;
    }
    const double now = platform::Time::unscaledTime();
    // A negative setting switches the check off. With 60, a request at exactly 60.0 s is still
    // refused.
    if (sharedFirstInterDelay >= 0 && !(now > sharedFirstInterDelay)) {
        AdTrace::Emit(kind, placement, "refused", {{"reason", "shared_first_delay"}});
        return false;
    }
    if (sharedInterCooldown >= 0 && !(now - _lastInterShownAt > sharedInterCooldown)) {
        AdTrace::Emit(kind, placement, "refused", {{"reason", "shared_cooldown"}});
        return false;
    }
    // Asked last, so the "no video" event counts only requests that permission and pacing would
    // have let through.
    if (!IsInterstitialAdReady()) {
        AnalyticManager::LogEvent(kNoInterEvent);
        AdTrace::Emit(kind, placement, "refused", {{"reason", "not_loaded"}});
        return false;
    }
    if (notif) {
        AdTrace::Emit(kind, placement, "countdown", {{"seconds", kCountdownSeconds}});
        // The countdown may outlast the manager, so the closure holds a Ref and tests it before
        // use.
        platform::Ref<AdManager> self(this);
        // The callbacks are registered only when the ad is shown: until then another
        // full-screen ad (a rewarded one asked for during the countdown) owns them.
        PopupInterAdsNotif::Show(
            [self, placement, onStart = std::move(onStart), onFinish = std::move(onFinish)] {
                if (!self) return;
                // The checks above are three seconds old by now, so whether another ad is being
                // watched is asked again.
                if (self->IsWatchingFullscreenAds() ||
                    platform::MediationSdk::IsFullscreenAdShowing()) {
                    AdTrace::Emit(AdSimKindName(AdSimKind::Interstitial), placement, "refused",
                                  {{"reason", "another_ad_up"}});
                    return;
                }
                // Captures are const in this lambda, so the callbacks are copied here and not
                // moved.
                self->RegisterCallback(onStart, onFinish, {});
                self->ShowInterstitialStep(placement);
            },
            kCountdownSeconds);
    } else {
        RegisterCallback(std::move(onStart), std::move(onFinish), {});
        ShowInterstitialStep(placement);
    }
    return true;
}

void AdManager::ShowInterstitialStep(const std::string& placement) {
    auto* backend = MediationController();
    if (!backend) return;
    // An app-open ad may have come up during the countdown: the watch begins and ends at once,
    // so the caller goes on, and nothing is shown over the other ad.
    if (IsFullscreenAdOnScreen()) {
        AdTrace::Emit(AdSimKindName(AdSimKind::Interstitial), placement, "refused",
                      {{"reason", "fullscreen_on_screen"}});
        backend->OnStartWatchFullscreenAds();
        backend->OnFinishWatchFullscreenAds();
        return;
    }
    // Stamped only when the backend is about to show the ad. A refused request thus leaves the
    // shared cooldown alone, unlike _lastTimeShowInter, which a refused attempt also moves.
    _lastInterShownAt = platform::Time::unscaledTime();
    backend->OnStartWatchFullscreenAds();
    backend->ShowInterstitial(placement);
}

// No cooldown applies here, as the player asks for the ad; only the permission, the busy check and
// the loading state can stop it.
bool AdManager::ShowRewardedAds(const std::string& placement, Callback onGetReward,
                                Callback onStart, Callback onFinish, ClosedCallback onClosed) {
    const char* kind = AdSimKindName(AdSimKind::Rewarded);
    AdTrace::Emit(kind, placement, "requested");
    if (!GameManager::EnableRewardAds()) {
        // Rewarded ads switched off remotely: every rewarded placement grants at once.
        AdTrace::Emit(kind, placement, "rewarded", {{"withoutAd", true}});
        // The result is false although the reward was paid, so a caller must not read false as "no
        // reward". The start, finish and closed callbacks are not run on this path.
        if (onGetReward) onGetReward();
        return false;
    }
    if (std::string busy = FullscreenBusyReason(); !busy.empty()) {
        // Behind another ad the player could not see a message: just not now.
        AdTrace::Emit(kind, placement, "refused", {{"reason", busy}});
        return false;
    }
    if (IsRewardAdReady()) {
        RegisterCallback(std::move(onStart), std::move(onFinish), std::move(onGetReward));
        // Handed over before the show, so that it is in place however early the ad ends.
        if (maxMediation) maxMediation->SetNextRewardClosed(std::move(onClosed));
        // Needs no null test: IsRewardAdReady() is true only when there is a backend.
        auto* backend = MediationController();
        backend->OnStartWatchFullscreenAds();
        backend->ShowRewardedAd(placement);
        return true;
    }
    if (GameManager::NetworkAvailable())
        PopupNotification::Show(kNoRewardedMessage, kNoRewardedMessageSeconds);
    else
        PopupNoInternet::Show();
    // Logged for a missing network as well as for a missing video; only the trace below tells the
    // two apart.
    AnalyticManager::LogEvent(kNoRewardedEvent);
    AdTrace::Emit(kind, placement, "refused",
                  {{"reason", GameManager::NetworkAvailable() ? "not_loaded" : "no_network"}});
    return false;
}

bool AdManager::IsRewardedAdOnScreen() const {
    return maxMediation && maxMediation->IsRewardedAdOnScreen();
}

void AdManager::CancelRewardedAds(const std::string& placement) {
    if (maxMediation) maxMediation->CancelRewardFlow(placement);
}

bool AdManager::ShowBanner(AdsNetwork adsNetwork) {
    const char* kind = AdSimKindName(adsNetwork == AdsNetwork::Admob ? AdSimKind::NetworkBanner
                                                                     : AdSimKind::Banner);
    AdTrace::Emit(kind, "", "requested", {{"network", AdsNetworkName(adsNetwork)}});
    if (!GameManager::EnableAds()) {
        AdTrace::Emit(kind, "", "refused", {{"reason", "ads_off"}});
        return false;
    }
    // Both sources are cleared before one is asked, so they do not share the bottom slot. A Max
    // request refused below therefore still takes the earlier banner away.
    HideBanner();
    switch (adsNetwork) {
        case AdsNetwork::Admob:
            // Displayed by the SDK once loaded; nothing shows while the SDK is not started.
            if (admobManager) admobManager->LoadBannerAd();
            // True here means that a load was asked for, not that a banner is visible. The Max
            // branch returns true only for a banner already loaded.
            return true;
        case AdsNetwork::Max: {
            auto* backend = MediationController();
            if (!backend || !backend->IsBannerAdLoaded()) {
                AdTrace::Emit(kind, "", "refused", {{"reason", "not_loaded"}});
                return false;
            }
            backend->ShowBanner();
            return true;
        }
        default:
            AdTrace::Emit(kind, "", "refused", {{"reason", "unsupported_network"}});
            return false;
    }
}

// Closes both sources without asking which one is up. It is also the listener for OnNoAdsGranted,
// so a banner goes as soon as ads are bought off.
void AdManager::HideBanner() {
    if (auto* backend = MediationController()) backend->HideBanner();
    if (admobManager) admobManager->CloseBanner();
}

float AdManager::GetBannerHeight() {
    if (!GameManager::EnableAds() || !maxMediation) return 0;
    return maxMediation->GetBannerHeight();
}

std::string AdManager::VerifyInterAdPlacement(const std::string& input) {
    return WithPrefix("Inter_", input);
}

std::string AdManager::VerifyRewardAdPlacement(const std::string& input) {
    return WithPrefix("Reward_", input);
}

}  // namespace lt
