/*
 * Computes the banner's height in canvas units and has the derived adapter make room for it or
 * take the room back. OnEnable adapts at once and then follows the facade's show and hide events
 * and the hub's banner-loaded event until OnDisable. Member definitions live in this source, so
 * adapting another component type needs its own explicit instantiation at the end.
 */
#include "ads/banner_adapter_base.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "ads/ad_text.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

namespace {
// The root canvas scaler's reference resolution; the design size while there is no root.
platform::Vec2 ReferenceResolution() {
    if (GUIManager::Exists() && !GUIManager::applicationIsQuitting)
        if (auto* gui = GUIManager::Instance(); gui && gui->rootCanvasScaler)
            return gui->rootCanvasScaler->referenceResolution;
    return {1920, 1080};
}
}  // namespace

template <typename T>
void BannerAdapterBase<T>::Adapt() {
    platform::Vec2 reference = ReferenceResolution();
    float screenW = static_cast<float>(platform::Screen::width());
    float screenH = static_cast<float>(platform::Screen::height());
    // Height in pixels of the largest area with the reference aspect that fits the screen. With a
    // 1920x1080 reference on a 1280x960 screen this is min(960, 720) = 720, so a 100-pixel banner
    // becomes 1080 * 100 / 720 = 150 units.
    float s = std::min(screenH, screenW / (reference.x / reference.y));
    float pixels = AdManager::Exists() && !AdManager::applicationIsQuitting
                       ? AdManager::Instance()->GetBannerHeight()
                       : 0;
    bannerHeight = s > 0 ? reference.y * pixels / s : 0;
    platform::Log::Debug("MAX banner height: " + AdNumberText(bannerHeight));
    if (GameManager::EnableAds())
        OnShowBannerInternal();
    else
        OnHideBannerInternal();
    onAdapted.Invoke();
}

// Uses the bannerHeight of the last Adapt without measuring again.
template <typename T>
void BannerAdapterBase<T>::OnShowBanner() {
    OnShowBannerInternal();
    onAdapted.Invoke();
}

template <typename T>
void BannerAdapterBase<T>::OnHideBanner() {
    OnHideBannerInternal();
    onAdapted.Invoke();
}

template <typename T>
void BannerAdapterBase<T>::OnEnable() {
    // Adapting before listening covers a banner that loaded while this object was disabled.
    Adapt();
    if (auto* ads = AdManager::Instance()) {
        ads->onShowBanner.AddListener(this, &BannerAdapterBase<T>::OnShowBanner);
        ads->onHideBanner.AddListener(this, &BannerAdapterBase<T>::OnHideBanner);
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnBannerLoaded.AddListener(this, &BannerAdapterBase<T>::Adapt);
}

template <typename T>
void BannerAdapterBase<T>::OnDisable() {
    // Mirrors the registrations of OnEnable; without it a disabled adapter would go on changing
    // its layout.
    if (AdManager::Exists() && !AdManager::applicationIsQuitting)
        if (auto* ads = AdManager::Instance()) {
            ads->onShowBanner.RemoveListener(this, &BannerAdapterBase<T>::OnShowBanner);
            ads->onHideBanner.RemoveListener(this, &BannerAdapterBase<T>::OnHideBanner);
        }
    if (EventGlobalManager::Exists() && !EventGlobalManager::applicationIsQuitting)
        if (auto* hub = EventGlobalManager::Instance())
            hub->OnBannerLoaded.RemoveListener(this, &BannerAdapterBase<T>::Adapt);
}

// Both adapters adapt a rectangle.
template class BannerAdapterBase<platform::RectTransform>;

}  // namespace lt
