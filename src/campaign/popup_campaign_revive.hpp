#pragma once
// Offered one second after a Miss while the game is paused: five seconds (real time, "5" down to
// "1") to continue the run by watching a rewarded ad; otherwise the run ends as lost. While the
// ad is on screen the countdown holds; an ad closed without its reward lets it go on, and a
// reward that comes after the popup has gone pays nothing.
#include "platform/coroutine.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Image;
class Text;
}  // namespace lt::platform

namespace lt {

class PopupCampaignRevive : public UIPanel {
public:
    platform::Ref<platform::Image> countdownFill;
    platform::Ref<platform::Text> countdownText;
    platform::Ref<platform::GameObject> continueBtn;     // shown while rewarded ads are off
    platform::Ref<platform::GameObject> continueBtnAds;  // shown while they are on

    static constexpr const char* kPlacement = "ContinueCampaign";
    static constexpr int kCountdownSeconds = 5;

    static inline platform::Ref<PopupCampaignRevive> Instance;
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupCampaignRevive; }
    void OnAppear() override;
    void OnDisappear() override;

    void Init();
    platform::Coroutine StartCountdown(int time);
    // The continue controls.
    void Continue();

    double Remaining() const { return _remaining; }
    bool IsHeld() const { return _adOnScreen; }

private:
    void Revive();

    double _remaining = 0;
    bool _adOnScreen = false;
    bool _over = false;  // revived or timed out: nothing more may happen
};

}  // namespace lt
