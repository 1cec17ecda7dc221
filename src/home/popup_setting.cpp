#include "home/popup_setting.hpp"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "home/medium_rectangle_ad.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

void PopupSetting::Show(bool showHomeButton, std::function<void()> onShow,
                        std::function<void()> onClose) {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupSetting>(UiPanelType::PopupSetting);
    if (!panel) return;
    Instance = panel;
    if (!panel->_overHint.RaiseIfHintShows(panel->root.get())) panel->_overHint.Restore();
    panel->OnAppear();
    if (panel->homeButton) panel->homeButton->SetActive(showHomeButton);
    panel->_onClose = std::move(onClose);
    if (onShow) onShow();
}

void PopupSetting::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    Init();
}

void PopupSetting::Init() {
    UpdateVolume();
    UpdateSfx();
    UpdateVibrate();
    UpdateTimingOffset();
    MediumRectangleAd::Show();
}

void PopupSetting::UpdateVolume() {
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(Gm()->data.setting.masterVolume);
}

void PopupSetting::UpdateSfx() {
    bool on = Gm()->data.setting.soundVolume > 0;
    if (sfxOn) sfxOn->SetActive(on);
    if (sfxOff) sfxOff->SetActive(!on);
}

void PopupSetting::UpdateVibrate() {
    bool on = Gm()->data.setting.haptic;
    if (vibrateOn) vibrateOn->SetActive(on);
    if (vibrateOff) vibrateOff->SetActive(!on);
}

std::string PopupSetting::TimingOffsetLabel(int offsetMs) {
    return (offsetMs > 0 ? "+" : "") + std::to_string(offsetMs) + " ms";
}

void PopupSetting::UpdateTimingOffset() {
    if (timingOffsetText)
        timingOffsetText->text = TimingOffsetLabel(Gm()->data.setting.timingOffsetMs);
}

void PopupSetting::ChangeTimingOffset(int deltaMs) {
    int& offset = Gm()->data.setting.timingOffsetMs;
    offset = std::clamp(offset + deltaMs, -kTimingOffsetLimitMs, kTimingOffsetLimitMs);
    UpdateTimingOffset();
    NotifySettingChanged();
}

void PopupSetting::NotifySettingChanged() {
    if (auto* hub = Evm()) hub->OnUpdateSetting.Dispatch();
}

void PopupSetting::SetVolume(float volume) {
    // The slider only gives 0..1; a value from code outside it must not drive the master bus.
    if (!std::isfinite(volume)) return;
    Gm()->data.setting.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
    NotifySettingChanged();
}

void PopupSetting::ToggleSfx() {
    auto& setting = Gm()->data.setting;
    setting.soundVolume = setting.soundVolume > 0 ? 0.0f : 1.0f;
    UpdateSfx();
    NotifySettingChanged();
}

void PopupSetting::ToggleVibrate() {
    auto& setting = Gm()->data.setting;
    setting.haptic = !setting.haptic;
    UpdateVibrate();
    NotifySettingChanged();
}

void PopupSetting::GoToHome() {
    Gm()->LoadHome();
    Close();
    if (AdManager::Exists()) AdManager::Instance()->ShowInterstitialAd("BackToMenu", false, {}, {});
}

void PopupSetting::Close() {
    // A second tap while it closes must not run the closing callback (an unpause) again.
    if (IsClosing()) return;
    UIPanel::Close();
    if (_onClose) _onClose();
    // Opened from a play screen (home button shown) the ad is this popup's own; opened from the
    // main screen it belongs to the main screen and stays. A popup already hidden by Close
    // leaves it up.
    if (homeButton && homeButton->activeInHierarchy()) MediumRectangleAd::Hide();
}

void PopupSetting::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
}

}  // namespace lt
