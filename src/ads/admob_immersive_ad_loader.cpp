/*
 * Requests an in-game display ad and keeps its own game object inactive until one has loaded. The
 * loader's callbacks lead to OnLoaded, which takes the ad, places it under adParent and shows it,
 * or to onAdLoadFail, which leaves the object hidden.
 */
#include "ads/admob_immersive_ad_loader.hpp"

#include "platform/ads/immersive_ad.hpp"
#include "platform/ads/immersive_ad_loader.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "player/game_manager.hpp"
#include "services/game_setting_source.hpp"

namespace lt {

using platform::Log;

AdmobImmersiveAdLoader::AdmobImmersiveAdLoader() = default;
// Defined here, where ImmersiveAdLoader is a complete type, as deleting it through the unique_ptr
// requires.
AdmobImmersiveAdLoader::~AdmobImmersiveAdLoader() = default;

void AdmobImmersiveAdLoader::RequestImmersiveInGameDisplayAd() {
    gameObject()->SetActive(false);
    // Raised even when ads are off; in that case neither onAdLoaded nor onAdLoadFail follows.
    onAdLoad.Invoke();
    if (!GameManager::EnableAds()) return;
    std::string unit = GameSettingSource::Current().admobImmersiveId;
    _loader = std::make_unique<platform::ImmersiveAdLoader>(
        unit, platform::ImmersiveAdType::DisplayCanvas, aspectRatio.x, aspectRatio.y);
    // An answer may arrive after this component is gone, so the listeners test a Ref and do not
    // capture `this`.
    platform::Ref<AdmobImmersiveAdLoader> self(this);
    _loader->OnAdLoaded.AddListener([self](std::shared_ptr<platform::ImmersiveAd> ad) {
        if (self) self->OnLoaded(std::move(ad));
    });
    _loader->OnAdLoadFailed.AddListener([self](platform::LoadAdError error) {
        Log::Debug("Immersive in-game display ad failed to load: " + error.GetMessage());
        if (self) self->onAdLoadFail.Invoke();
    });
    _loader->Load({});
    Log::Debug("Request immersive in-game display ad " + unit);
}

void AdmobImmersiveAdLoader::OnLoaded(std::shared_ptr<platform::ImmersiveAd> ad) {
    gameObject()->SetActive(true);
    onAdLoaded.Invoke();
    Log::Debug("Immersive in-game display ad loaded.");
    _inGameAd = std::move(ad);
    if (adParent) _inGameAd->SetParent(adParent.get());
    // Equal anchors and a centred pivot at offset zero put the ad in the middle of its parent.
    // Show comes last, once it is in place.
    _inGameAd->SetAnchorMin({0.5f, 0.5f});
    _inGameAd->SetAnchorMax({0.5f, 0.5f});
    _inGameAd->SetPivot({0.5f, 0.5f});
    _inGameAd->SetAnchoredPosition({0, 0, 0});
    _inGameAd->SetLocalScale(scale);
    _inGameAd->Show();
}

void AdmobImmersiveAdLoader::DestroyAd() {
    if (_inGameAd) _inGameAd->Destroy();
}

void AdmobImmersiveAdLoader::OnDestroy() {
    _loader.reset();
}

}  // namespace lt
