#pragma once
// Offers three minutes without ads for watching a rewarded ad. The try button shows only while
// no ad-free period runs; the medium-rectangle ad is hidden while the popup is open. The popup
// closes when a no-ads period is granted.
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
}

namespace lt {

class PopupNoAds : public UIPanel {
public:
    static constexpr const char* kPlacement = "TryNoAds";
    static constexpr double kNoAdsSeconds = 180;

    platform::Ref<platform::GameObject> tryButton;
    // Shown instead of the try button while a period runs (optional).
    platform::Ref<platform::GameObject> periodRunning;

    // The open popup, or empty.
    static inline platform::Ref<PopupNoAds> Instance;
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupNoAds; }
    void OnAppear() override;
    void OnDisappear() override;
    // The try button's action.
    void TryNoAds();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace lt
