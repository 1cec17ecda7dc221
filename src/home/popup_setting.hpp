#pragma once
// The settings popup: master volume, sound effects on/off, vibration on/off, and a home button
// when it is opened from a play screen. Every change is written into the saved settings at once
// and announced with OnUpdateSetting (the audio facade follows it). The medium-rectangle ad is
// up while the popup is open.
#include <functional>
#include <string>

#include "platform/object.hpp"
#include "ui/tutorial_controller.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Slider;
class Text;
}  // namespace lt::platform

namespace lt {

class PopupSetting : public UIPanel {
public:
    // Master volume, 0..1; its value-changed event is bound to SetVolume.
    platform::Ref<platform::Slider> volumeSlider;
    // Switch pictures: on while the effect volume is above 0 / the vibration is on.
    platform::Ref<platform::GameObject> sfxOn;
    platform::Ref<platform::GameObject> sfxOff;
    platform::Ref<platform::GameObject> vibrateOn;
    platform::Ref<platform::GameObject> vibrateOff;
    platform::Ref<platform::GameObject> homeButton;
    // The campaign's timing offset in milliseconds ("+20 ms"), changed in steps by two buttons.
    platform::Ref<platform::Text> timingOffsetText;
    static constexpr int kTimingOffsetStepMs = 10;
    static constexpr int kTimingOffsetLimitMs = 300;

    // The open popup; callers test it so as not to open the popup twice.
    static inline platform::Ref<PopupSetting> Instance;

    // onShow runs once the popup has appeared, onClose after it has been closed (each may be
    // empty).
    static void Show(bool showHomeButton, std::function<void()> onShow = {},
                     std::function<void()> onClose = {});

    UiPanelType GetId() const override { return UiPanelType::PopupSetting; }
    void OnAppear() override;
    void OnDisappear() override;
    void Close() override;

    void SetVolume(float volume);
    void ToggleSfx();
    void ToggleVibrate();
    // Moves the saved timing offset by `deltaMs`, kept within +-kTimingOffsetLimitMs.
    void ChangeTimingOffset(int deltaMs);
    static std::string TimingOffsetLabel(int offsetMs);
    // Loads the home scene, closes the popup, then asks for the "BackToMenu" interstitial.
    void GoToHome();

private:
    void Init();
    void UpdateVolume();
    void UpdateSfx();
    void UpdateVibrate();
    void UpdateTimingOffset();
    void NotifySettingChanged();
    // Over a hint the popup draws above the tutorial overlay; opened without one it sorts as
    // built again (the panel is kept between openings).
    CanvasOverHint _overHint;
    std::function<void()> _onClose;
};

}  // namespace lt
