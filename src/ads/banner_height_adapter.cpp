/*
 * Sets a rectangle's height to its stored base height, plus the banner's while room is needed.
 */
#include "ads/banner_height_adapter.hpp"

namespace lt {

void BannerHeightAdapter::Reset() {
    BannerAdapterBase::Reset();
    if (adaptableComponent) heightWithoutBanner = adaptableComponent->rect().height;
}

void BannerHeightAdapter::SetHeight(float height) {
    if (!adaptableComponent) return;
    // Vertically only, keeping the anchors.
    adaptableComponent->SetSize({adaptableComponent->rect().width, height});
}

void BannerHeightAdapter::OnShowBannerInternal() {
    // Adds to the stored height, not the current one, so repeated calls do not accumulate.
    SetHeight(heightWithoutBanner + bannerHeight);
}

void BannerHeightAdapter::OnHideBannerInternal() {
    SetHeight(heightWithoutBanner);
}

}  // namespace lt
