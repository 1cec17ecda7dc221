/*
 * Loads one app-open ad at a time from the ad network and shows it at first start and on return to
 * the foreground. OnInitSuccess starts the first request; its response either stores the ad and
 * shows it, or schedules a retry. Once showedFirstOpenAd is set, a loaded ad waits in _ad until
 * the foreground event shows it. Both routes end in ShowAoa, which does the checks, and closing or
 * failing to present an ad drops it and requests the next. The facade is told when the ad takes or
 * leaves the screen.
 */
#include "ads/app_open_ad_manager.hpp"

#include "ads/ad_manager.hpp"
#include "platform/ads/app_open_ad.hpp"
#include "platform/ads/app_state_event_notifier.hpp"
#include "platform/coroutine.hpp"
#include "platform/log.hpp"
#include "player/game_manager.hpp"
#include "services/game_setting_source.hpp"

namespace lt {

using platform::Log;

namespace {
// The callable is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle by the time the wait ends.
platform::Coroutine CallAfter(double seconds, std::function<void()> call) {
    co_await platform::WaitForSeconds(seconds);
    call();
}
}  // namespace

void AppOpenAdManager::ResetStaticsForTests() {
    shouldShowOpenAds = true;
    shouldShowResumeAds = true;
    showedFirstOpenAd = false;
    tryGetAoaTime = -1;
}

void AppOpenAdManager::OnDestroy() {
    if (_appStateSubscription) platform::AppStateEventNotifier::Unsubscribe(_appStateSubscription);
    _appStateSubscription = 0;
}

// The age must be strictly below the limit, so an ad exactly four hours old no longer counts. It
// measures wall-clock time, not game time.
bool AppOpenAdManager::IsAdAvailable() const {
    return _ad && platform::WallClock::Now() - _loadTime < kExpiry;
}

void AppOpenAdManager::Init() {
    // A non-zero subscription id means the foreground is already followed; a second subscription
    // would show ads twice and leave one id that OnDestroy cannot release.
    if (_appStateSubscription) return;
    platform::Ref<AppOpenAdManager> self(this);
    _appStateSubscription =
        platform::AppStateEventNotifier::Subscribe([self](platform::AppState state) {
            if (self) self->OnAppStateChanged(state);
        });
}

void AppOpenAdManager::OnAppStateChanged(platform::AppState state) {
    Log::Debug(std::string("App State is ") + platform::AppStateName(state));
    if (state == platform::AppState::Foreground) ShowResumeAppAd();
}

void AppOpenAdManager::OnInitSuccess() {
    StartRequestAoa();
}

void AppOpenAdManager::StartRequestAoa() {
    // Retries pass through here too, so turning ads off ends a running chain of them.
    if (!GameManager::EnableAds()) return;
    std::string unit = GameSettingSource::Current().aoaId;
    platform::Ref<AppOpenAdManager> self(this);
    platform::AppOpenAd::Load(unit, {},
                              [self](std::shared_ptr<platform::AppOpenAd> ad,
                                     std::optional<platform::LoadAdError> error) {
                                  if (self)
                                      self->OnLoadAoaResponse(std::move(ad), std::move(error));
                              });
    Log::Debug("Request AOA - Id: " + unit);
}

void AppOpenAdManager::RequestAfter(double seconds) {
    platform::Ref<AppOpenAdManager> self(this);
    StartCoroutine(CallAfter(seconds, [self] {
        if (self) self->StartRequestAoa();
    }));
}

void AppOpenAdManager::OnLoadAoaResponse(std::shared_ptr<platform::AppOpenAd> ad,
                                         std::optional<platform::LoadAdError> loadAdError) {
    if (loadAdError || !ad) {
        Log::Debug("Failed to load Aoa. (reason: " +
                   (loadAdError ? loadAdError->GetMessage() : std::string()) + ")");
        // The first three failures raise the counter to 1, 2 and 3 and each asks again a second
        // later; the fourth finds 3 < 3 false and falls through.
        if (!showedFirstOpenAd && _firstOpenAdAttemp < 3) {
            ++_firstOpenAdAttemp;
            RequestAfter(1);
            return;
        }
        // The first-start phase is given up after four attempts.
        showedFirstOpenAd = true;
        // With 30 the next request follows 30 seconds later, with the default -1 there is none.
        // Later failures come through here as well, since showedFirstOpenAd is now true.
        if (tryGetAoaTime >= 1) RequestAfter(tryGetAoaTime);
        return;
    }
    _ad = std::move(ad);
    _loadTime = platform::WallClock::Now();
    if (!showedFirstOpenAd) ShowOpenAppAd();
}

// Null when there is no facade or the application is quitting, so callers test the result.
AdManager* AppOpenAdManager::Facade() {
    return AdManager::Exists() && !AdManager::applicationIsQuitting ? AdManager::Instance()
                                                                    : nullptr;
}

void AppOpenAdManager::ShowOpenAppAd() {
    if (!shouldShowOpenAds) return;
    // The first-start phase ends whatever ShowAoa answers. An ad it refused because the screen was
    // busy stays in _ad for a later resume.
    ShowAoa();
    showedFirstOpenAd = true;
}

void AppOpenAdManager::ShowResumeAppAd() {
    if (shouldShowResumeAds) ShowAoa();
}

// True means that a show was asked for, not that the ad has appeared; the presented event reports
// that.
bool AppOpenAdManager::ShowAoa() {
    if (!GameManager::EnableAds() || _isShowingAoa) return false;
    AdManager* facade = Facade();
    // Never over or right after another full-screen ad, nor over a countdown.
    if (facade && !facade->FullscreenBusyReason().empty()) return false;
    if (!IsAdAvailable()) {
        // Too old to show (or none): a fresh one replaces it at the next successful load.
        StartRequestAoa();
        return false;
    }
    platform::Ref<AppOpenAdManager> self(this);
    _ad->OnAdFullScreenContentClosed.AddListener([self] {
        if (self) self->HandleAdDidDismissFullScreenContent();
    });
    _ad->OnAdFullScreenContentFailed.AddListener([self](platform::NetworkAdError error) {
        if (self) self->HandleAdFailedToPresentFullScreenContent(error);
    });
    _ad->OnAdFullScreenContentOpened.AddListener([self] {
        if (self) self->HandleAdDidPresentFullScreenContent();
    });
    _ad->OnAdImpressionRecorded.AddListener([self] {
        if (self) self->HandleAdDidRecordImpression();
    });
    _ad->OnAdPaid.AddListener([self](platform::AdValue value) {
        if (self) self->HandlePaidEvent(value);
    });
    _ad->Show();
    if (facade) facade->SetFullscreenAdOnScreen(AdManager::FullscreenSource::NetworkAppOpen, true);
    return true;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Log::Debug("Closed app open ad");
    // The shown ad is used up. It is dropped before the new request, so IsAdAvailable stays false
    // until a fresh one arrives.
    _ad.reset();
    _isShowingAoa = false;
    if (AdManager* facade = Facade())
        facade->SetFullscreenAdOnScreen(AdManager::FullscreenSource::NetworkAppOpen, false);
    StartRequestAoa();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(
    const platform::NetworkAdError& adError) {
    Log::Debug("Failed to present the ad (reason: " + adError.GetMessage() + ")");
    _ad.reset();
    // The last argument tells the facade that the player did not see an ad.
    if (AdManager* facade = Facade())
        facade->SetFullscreenAdOnScreen(AdManager::FullscreenSource::NetworkAppOpen, false, false);
    StartRequestAoa();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Log::Debug("Displayed app open ad");
    // From here until the ad is closed, ShowAoa refuses to start another.
    _isShowingAoa = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
    Log::Debug("Recorded ad impression");
}

void AppOpenAdManager::HandlePaidEvent(const platform::AdValue& adValue) {
    Log::Debug("Received paid event. (currency: " + adValue.CurrencyCode +
               ", value: " + std::to_string(adValue.Value));
}

}  // namespace lt
