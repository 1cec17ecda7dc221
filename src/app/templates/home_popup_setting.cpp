// The settings popup: a row each for the volume slider, the sound-effects switch and the
// vibration switch, and the home button in the corner opposite the close button (shown when the
// popup is opened from a play screen).
#include "app/templates/home_templates.hpp"
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "home/popup_setting.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

constexpr float kRowHeight = 120;

// A labelled row with its icon; returns the row so the control can be placed on its right.
RectTransform* NewRow(Transform* body, const std::string& name, int index, const char* icon,
                      const std::string& label) {
    RectTransform* row = kit::NewRect(body, name);
    kit::Place(row, {0.5f, 1}, {0, -20 - index * (kRowHeight + 16)}, {860, kRowHeight}, {0.5f, 1});
    Image* plate =
        kit::NewImage(row, "Plate", kit::Sprite("card"), platform::Color{1, 1, 1, 0.75f});
    kit::Fill(plate->rectTransform());
    plate->raycastTarget = false;
    plate->pixelsPerUnitMultiplier = 1.4f;
    Image* glyph = kit::NewImage(row, "Icon", kit::Sprite(icon), kit::Palette::plum);
    kit::Place(glyph->rectTransform(), {0, 0.5f}, {28, 0}, {72, 72}, {0, 0.5f});
    glyph->preserveAspect = true;
    glyph->raycastTarget = false;
    platform::Text* text = kit::NewText(row, "Label", label, kit::TextStyle::Heading,
                                        platform::TextAnchor::MiddleLeft);
    kit::Place(text->rectTransform(), {0, 0.5f}, {124, 0}, {340, kRowHeight}, {0, 0.5f});
    text->fontSize = 40;
    text->wrap = false;
    return row;
}

// An on/off switch whose two pictures the popup shows and hides itself.
ZOButton* NewSwitch(RectTransform* row, const std::string& name,
                    platform::Ref<platform::GameObject>& on,
                    platform::Ref<platform::GameObject>& off) {
    RectTransform* rt = kit::NewRect(row, name);
    kit::Place(rt, {1, 0.5f}, {-32, 0}, {158, 82}, {1, 0.5f});
    Image* offImage = kit::NewImage(rt, "Off", kit::Sprite("toggle_off"));
    kit::Fill(offImage->rectTransform());
    Image* onImage = kit::NewImage(rt, "On", kit::Sprite("toggle_on"));
    kit::Fill(onImage->rectTransform());
    auto* button = rt->gameObject()->AddComponent<ZOButton>();
    button->targetGraphic = onImage;
    button->transition = platform::Selectable::Transition::None;
    kit::AddPressFeedback(rt->gameObject());
    on = onImage->gameObject();
    off = offImage->gameObject();
    return button;
}

}  // namespace

PopupSetting* BuildPopupSetting(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Settings";
    look.size = {980, 640};
    auto* popup = kit::BuildPopup<PopupSetting>(parent, look, &parts);
    platform::Ref<PopupSetting> ref(popup);

    RectTransform* volumeRow = NewRow(parts.body, "VolumeRow", 0, "icon_sound", "Volume");
    platform::Slider* slider = kit::NewSlider(volumeRow, "VolumeSlider", 400);
    kit::Place(slider->transform()->rectTransform(), {1, 0.5f}, {-40, 0}, {400, 64}, {1, 0.5f});
    slider->onValueChanged.AddListener([ref](float v) {
        if (ref) ref->SetVolume(v);
    });
    popup->volumeSlider = slider;

    RectTransform* sfxRow = NewRow(parts.body, "SfxRow", 1, "icon_music", "Sound Effects");
    NewSwitch(sfxRow, "SfxToggle", popup->sfxOn, popup->sfxOff)->onClick.AddListener([ref] {
        if (ref) ref->ToggleSfx();
    });

    RectTransform* vibrateRow = NewRow(parts.body, "VibrateRow", 2, "icon_vibrate", "Vibration");
    NewSwitch(vibrateRow, "VibrateToggle", popup->vibrateOn, popup->vibrateOff)
        ->onClick.AddListener([ref] {
            if (ref) ref->ToggleVibrate();
        });

    // In the frame's top left corner, opposite the close button: clear of the medium-rectangle
    // ad, which takes the middle of the screen's lower half, and no gap when it is hidden.
    ZOButton* home = kit::NewIconButton(parts.frame, "HomeButton", kit::Sprite("icon_home"),
                                        kit::ButtonStyle::Secondary, {112, 112});
    kit::Place(home->rectTransform(), {0, 1}, {10, -10}, {112, 112});
    home->onClick.AddListener([ref] {
        if (ref) ref->GoToHome();
    });
    popup->homeButton = home->gameObject();

    std::string version =
        GameManager::Exists() ? GameManager::Instance()->GameVersion() : std::string();
    platform::Text* caption =
        kit::NewText(parts.body, "Version", "Version " + version, kit::TextStyle::Caption,
                     platform::TextAnchor::LowerRight);
    kit::Place(caption->rectTransform(), {1, 0}, {-10, 0}, {300, 44}, {1, 0});
    caption->gameObject()->SetActive(!version.empty());
    return popup;
}

}  // namespace lt::app
