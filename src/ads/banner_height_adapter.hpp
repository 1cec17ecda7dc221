#pragma once
// Grows a rectangle by the banner's height while ads are on.
#include "ads/banner_adapter_base.hpp"
#include "platform/transform.hpp"

namespace lt {

class BannerHeightAdapter : public BannerAdapterBase<platform::RectTransform> {
public:
    float heightWithoutBanner = 0;

    // The authoring default: the rectangle and its current height.
    void Reset() override;

protected:
    void OnShowBannerInternal() override;
    void OnHideBannerInternal() override;

private:
    void SetHeight(float height);
};

}  // namespace lt
