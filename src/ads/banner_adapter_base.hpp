#pragma once
// Makes room at the bottom of a layout for the banner ad while ads are on and gives it back
// when the banner is hidden. Adapts when enabled (room is kept while ads are on, whether or not
// a banner is up yet), again whenever a banner loads, and on the facade's banner show and hide.
//
// `bannerHeight` is the mediation banner's height in units of the root canvas.
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt {

template <typename T>
class BannerAdapterBase : public ZOBehaviour {
public:
    platform::Ref<T> adaptableComponent;
    platform::UiEvent<> onAdapted;
    float bannerHeight = 0;

    void Adapt();
    void OnShowBanner();
    void OnHideBanner();

    // The authoring default: the component of the adapter's own object.
    virtual void Reset() { adaptableComponent = GetComponent<T>(); }

protected:
    virtual void OnShowBannerInternal() = 0;
    virtual void OnHideBannerInternal() = 0;

    void Awake() override {
        if (!adaptableComponent) Reset();
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
