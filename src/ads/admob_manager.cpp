/*
 * Takes the ad network from the consent question to a visible bottom banner. Init asks for updated
 * consent information, the answer leads to the consent form or straight to StartSdk, and only the
 * SDK's own completion callback sets _isInited, without which LoadBannerAd does nothing. A banner
 * then goes through load, loaded event and show: the event sets _isBannerLoaded, which ShowBanner
 * tests. Callbacks hold a Ref to the manager and test it first, so an answer that comes after its
 * destruction changes nothing.
 */
#include "ads/admob_manager.hpp"

#include <random>

#include "platform/ads/banner_view.hpp"
#include "platform/ads/consent_form.hpp"
#include "platform/ads/consent_information.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/log.hpp"
#include "player/game_manager.hpp"
#include "services/game_setting_source.hpp"

namespace lt {

using platform::Log;

AdmobManager::AdmobManager() = default;
AdmobManager::~AdmobManager() = default;

void AdmobManager::OnDestroy() {
    _bannerView.reset();
}

void AdmobManager::Init(std::function<void()> onInitSdk) {
    _onInitSdk = std::move(onInitSdk);
    // The callbacks below write plain members without a lock, so ad events have to arrive on the
    // main thread.
    platform::MobileAds::SetRaiseAdEventsOnMainThread(true);
    platform::Ref<AdmobManager> self(this);
    platform::ConsentInformation::Update({}, [self](std::optional<platform::FormError> error) {
        if (!self) return;
        if (error) {
            Log::Error(error->message);
            // A failed update does not hold the game back: the start goes on without showing a
            // form.
            self->StartSdk();
            return;
        }
        self->OnConsentInfoUpdated();
    });
}

void AdmobManager::OnConsentInfoUpdated() {
    // Read now: the remote value may or may not have arrived by the time consent answers.
    if (!enableGdpr) {
        StartSdk();
        return;
    }
    platform::Ref<AdmobManager> self(this);
    platform::ConsentForm::LoadAndShowConsentFormIfRequired(
        [self](std::optional<platform::FormError> error) {
            if (!self) return;
            if (error) {
                Log::Error(error->message);
                self->StartSdk();
                return;
            }
            // The form closing without an error is not yet permission. When ads are not allowed
            // the callback still runs, so the caller's start-up can continue, but _isInited stays
            // false and LoadBannerAd keeps returning early.
            if (!platform::ConsentInformation::CanRequestAds()) {
                Log::Debug("Consent does not allow ads; the ad network stays off");
                if (self->_onInitSdk) self->_onInitSdk();
                return;
            }
            self->StartSdk();
        });
}

// The callback runs right after the start is requested and does not wait for it to complete. A
// LoadBannerAd made from inside it may therefore still find _isInited false and return.
void AdmobManager::StartSdk() {
    platform::Ref<AdmobManager> self(this);
    platform::MobileAds::Initialize([self](platform::InitializationStatus) {
        if (self) self->_isInited = true;
    });
    if (_onInitSdk) _onInitSdk();
}

void AdmobManager::LoadBannerAd() {
    if (!_isInited) return;
    // Closing first also clears _isBannerLoaded, so ShowBanner refuses the new view until that
    // view reports its own load.
    CloseBanner();
    std::string unit = GameSettingSource::Current().admobBannerId;
    _bannerView = std::make_unique<platform::BannerView>(unit, platform::AdSize::Banner(),
                                                         platform::AdPosition::Bottom);
    platform::BannerView* view = _bannerView.get();
    platform::Ref<AdmobManager> self(this);
    view->OnBannerAdLoaded.AddListener([self, view] {
        Log::Debug("Banner view loaded an ad with response : " +
                   view->GetResponseInfo().ToString());
        if (self) self->_isBannerLoaded = true;
    });
    view->OnBannerAdLoadFailed.AddListener([self](platform::LoadAdError error) {
        Log::Warning("Banner view failed to load an ad with error : " + error.GetMessage());
        if (self) self->_isBannerLoaded = false;
    });
    view->OnAdPaid.AddListener([](platform::AdValue value) {
        Log::Debug("Banner view paid " + std::to_string(value.Value) + " " + value.CurrencyCode +
                   ".");
    });
    // A new id at every load: the network opens a collapsible banner expanded once per id.
    std::string requestId = NewGuid();
    platform::AdRequest request;
    request.AddExtra("collapsible", "bottom");
    request.AddExtra("collapsible_request_id", requestId);
    view->LoadAd(request);
    Log::Debug("Load collapsible banner " + unit + " (collapsible_request_id " + requestId + ")");
}

void AdmobManager::ShowBanner() {
    if (GameManager::EnableAds() && _isBannerLoaded && _bannerView) _bannerView->Show();
}

void AdmobManager::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdmobManager::CloseBanner() {
    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
    _isBannerLoaded = false;
}

bool AdmobManager::IsBannerExpanded() const {
    platform::HouseBannerView* view = _bannerView ? _bannerView->view() : nullptr;
    return view && view->visible() && view->expanded();
}

void AdmobManager::CollapseBanner() {
    if (platform::HouseBannerView* view = _bannerView ? _bannerView->view() : nullptr)
        view->Collapse();
}

std::string AdmobManager::NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // The dashes go in before digits 8, 12, 16 and 20, which makes 32 digits and 4 dashes.
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        int v = nibble(rng);
        if (i == 12) v = 4;            // version 4: random
        // Keeps the two low random bits and sets the top bit: 13 (1101) gives 8 | 1 = 9, so this
        // digit is one of 8, 9, a or b.
        if (i == 16) v = 8 | (v & 3);  // the standard variant
        guid += kHex[v];
    }
    return guid;
}

}  // namespace lt
