#pragma once
// Lifts a rectangle's bottom edge by the banner's height while ads are on.
#include "ads/banner_adapter_base.hpp"
#include "platform/transform.hpp"

namespace lt {

class BannerPaddingAdapter : public BannerAdapterBase<platform::RectTransform> {
public:
    float paddingWithoutBanner = 0;

    // The authoring default: the rectangle and its current bottom offset.
    void Reset() override;

protected:
    void OnShowBannerInternal() override;
    void OnHideBannerInternal() override;
};

}  // namespace lt
