/*
 * Moves a rectangle's bottom offset between its stored base and that base plus the banner's
 * height.
 */
#include "ads/banner_padding_adapter.hpp"

#include "foundation/utils.hpp"

namespace lt {

void BannerPaddingAdapter::Reset() {
    BannerAdapterBase::Reset();
    if (adaptableComponent) paddingWithoutBanner = adaptableComponent->offsetMin().y;
}

void BannerPaddingAdapter::OnShowBannerInternal() {
    // Starting from the stored base keeps repeated calls from accumulating.
    Utils::SetBottom(adaptableComponent.get(), paddingWithoutBanner + bannerHeight);
}

void BannerPaddingAdapter::OnHideBannerInternal() {
    Utils::SetBottom(adaptableComponent.get(), paddingWithoutBanner);
}

}  // namespace lt
