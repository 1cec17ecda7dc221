// The settings popup: the volume row across the top, then a tile each for the sound-effects
// and the vibration switch on either side, and the home button in the corner opposite the close
// button (shown when the popup is opened from a play screen). The medium-rectangle ad is centred
// in the screen's lower half while the popup is open, so the middle below the volume row is kept
// for it: nothing there is needed to read or to press.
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

constexpr Vec2 kPopupSize{1400, 760};
constexpr float kRowHeight = 120;
// The tiles stand outside the middle that the ad takes: on a 720-line window it is 450 units
// wide and starts just below the screen's centre.
constexpr Vec2 kTileSize{400, 320};
constexpr float kTimingRowHeight = 120;
constexpr float kTileTop = 150;  // below the body's top edge
constexpr float kVolumeRowWidth = kPopupSize.x - 140;
constexpr float kTileInset =
    (kPopupSize.x - 104 - kVolumeRowWidth) / 2;  // the body is 104 narrower

RectTransform* NewPlate(Transform* parent, const std::string& name) {
    RectTransform* rt = kit::NewRect(parent, name);
    Image* plate = kit::NewImage(rt, "Plate", kit::Sprite("card"), platform::Color{1, 1, 1, 0.75f});
    kit::Fill(plate->rectTransform());
    plate->raycastTarget = false;
    plate->pixelsPerUnitMultiplier = 1.4f;
    return rt;
}

Image* NewGlyph(Transform* parent, const char* icon, float size) {
    Image* glyph = kit::NewImage(parent, "Icon", kit::Sprite(icon), kit::Palette::plum);
    glyph->rectTransform()->SetSizeDelta({size, size});
    glyph->preserveAspect = true;
    glyph->raycastTarget = false;
    return glyph;
}

platform::Text* NewLabel(Transform* parent, const std::string& label, platform::TextAnchor anchor) {
    platform::Text* text = kit::NewText(parent, "Label", label, kit::TextStyle::Heading, anchor);
    text->fontSize = 40;
    text->wrap = false;
    return text;
}

// The volume row: icon and label on the left, the slider filling the rest.
platform::Slider* NewVolumeRow(Transform* body) {
    RectTransform* row = NewPlate(body, "VolumeRow");
    kit::Place(row, {0.5f, 1}, {0, -12}, {kVolumeRowWidth, kRowHeight}, {0.5f, 1});
    kit::Place(NewGlyph(row, "icon_sound", 72)->rectTransform(), {0, 0.5f}, {28, 0}, {72, 72},
               {0, 0.5f});
    kit::Place(NewLabel(row, "Volume", platform::TextAnchor::MiddleLeft)->rectTransform(),
               {0, 0.5f}, {124, 0}, {240, kRowHeight}, {0, 0.5f});
    platform::Slider* slider = kit::NewSlider(row, "VolumeSlider", 760);
    kit::Place(slider->transform()->rectTransform(), {1, 0.5f}, {-44, 0}, {760, 64}, {1, 0.5f});
    return slider;
}

// A tile on one side (-1 left, +1 right): icon and label above, the switch below.
RectTransform* NewSwitchTile(Transform* body, const std::string& name, int side, const char* icon,
                             const std::string& label) {
    RectTransform* tile = NewPlate(body, name);
    const float x = side < 0 ? 0 : 1;
    // In line with the volume row's ends.
    kit::Place(tile, {x, 1}, {-side * kTileInset, -kTileTop}, kTileSize, {x, 1});
    kit::Place(NewGlyph(tile, icon, 96)->rectTransform(), {0.5f, 1}, {0, -30}, {96, 96}, {0.5f, 1});
    kit::Place(NewLabel(tile, label, platform::TextAnchor::MiddleCenter)->rectTransform(),
               {0.5f, 1}, {0, -136}, {kTileSize.x - 20, 60}, {0.5f, 1});
    return tile;
}

// An on/off switch whose two pictures the popup shows and hides itself, at a tile's foot.
ZOButton* NewSwitch(RectTransform* tile, const std::string& name,
                    platform::Ref<platform::GameObject>& on,
                    platform::Ref<platform::GameObject>& off) {
    RectTransform* rt = kit::NewRect(tile, name);
    kit::Place(rt, {0.5f, 0}, {0, 24}, {158, 82}, {0.5f, 0});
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

// The middle between the tiles, where the ad shows: without it, a quiet picture low enough
// for the ad to cover it whatever the window's size.
void NewAdSpace(Transform* body) {
    constexpr platform::Color kFaint{kit::Palette::plum.r, kit::Palette::plum.g,
                                     kit::Palette::plum.b, 0.12f};
    Image* notes = kit::NewImage(body, "AdSpace", kit::Sprite("icon_music"), kFaint);
    kit::Place(notes->rectTransform(), {0.5f, 1}, {0, -430}, {150, 150}, {0.5f, 1});
    notes->preserveAspect = true;
    notes->raycastTarget = false;
}

// Under the left tile: the campaign's timing offset, "-" and "+" either side of its value.
void NewTimingRow(Transform* body, PopupSetting* popup) {
    RectTransform* row = NewPlate(body, "TimingOffsetRow");
    kit::Place(row, {0, 1}, {kTileInset, -(kTileTop + kTileSize.y + 16)},
               {kTileSize.x, kTimingRowHeight}, {0, 1});
    platform::Text* label = NewLabel(row, "Timing offset", platform::TextAnchor::MiddleCenter);
    label->gameObject()->SetName("TimingOffsetLabel");
    label->fontSize = 30;
    kit::Place(label->rectTransform(), {0.5f, 1}, {0, -4}, {kTileSize.x - 20, 44}, {0.5f, 1});
    platform::Text* value = kit::NewText(row, "TimingOffsetValue", "0 ms", kit::TextStyle::Heading);
    value->fontSize = 36;
    kit::Place(value->rectTransform(), {0.5f, 0}, {0, 10}, {180, 60}, {0.5f, 0});
    popup->timingOffsetText = value;
    platform::Ref<PopupSetting> ref(popup);
    for (int side : {-1, 1}) {
        ZOButton* step =
            kit::NewButton(row, side < 0 ? "TimingOffsetMinus" : "TimingOffsetPlus",
                           kit::ButtonStyle::Secondary, side < 0 ? "-" : "+", {96, 64});
        if (Transform* sign = step->transform()->Find("Label")) sign->gameObject()->SetName("Sign");
        kit::Place(step->rectTransform(), {side < 0 ? 0.0f : 1.0f, 0}, {-side * 18.0f, 8}, {96, 64},
                   {side < 0 ? 0.0f : 1.0f, 0});
        step->onClick.AddListener([ref, side] {
            if (ref) ref->ChangeTimingOffset(side * PopupSetting::kTimingOffsetStepMs);
        });
    }
}

}  // namespace

PopupSetting* BuildPopupSetting(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Settings";
    look.size = kPopupSize;
    auto* popup = kit::BuildPopup<PopupSetting>(parent, look, &parts);
    platform::Ref<PopupSetting> ref(popup);

    platform::Slider* slider = NewVolumeRow(parts.body);
    slider->onValueChanged.AddListener([ref](float v) {
        if (ref) ref->SetVolume(v);
    });
    popup->volumeSlider = slider;

    NewAdSpace(parts.body);
    RectTransform* sfxTile = NewSwitchTile(parts.body, "SfxRow", -1, "icon_music", "Sound Effects");
    NewSwitch(sfxTile, "SfxToggle", popup->sfxOn, popup->sfxOff)->onClick.AddListener([ref] {
        if (ref) ref->ToggleSfx();
    });

    NewTimingRow(parts.body, popup);

    RectTransform* vibrateTile =
        NewSwitchTile(parts.body, "VibrateRow", 1, "icon_vibrate", "Vibration");
    NewSwitch(vibrateTile, "VibrateToggle", popup->vibrateOn, popup->vibrateOff)
        ->onClick.AddListener([ref] {
            if (ref) ref->ToggleVibrate();
        });

    // In the frame's top left corner, opposite the close button: clear of the medium-rectangle
    // ad, and no gap when it is hidden.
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
