/*
 * Builds a home screen and a settings popup from the kit's pieces, with fixed texts, sizes and
 * positions, and registers both builders as panel templates. Each builder lays out a whole panel
 * under the parent it is given and returns it. BuildScreen makes the top bar first and then the
 * album cards, and last fills the pointers in ShowcaseScreen through which the tutorial pictures
 * find their controls. That order matters, because the play button is looked up by name among the
 * finished cards. BuildSettings makes its rows through SettingRow, which hands back a slot for the
 * control.
 */
#include "showcase.hpp"

#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "platform/render/assets.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui/money_tween.hpp"
#include "ui/panel_templates.hpp"
#include "ui/zo_button.hpp"

namespace lt::testing {

using platform::Assets;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

// The key names the cover file: "album_lofi" loads covers/album_lofi.png. isNew and locked are
// independent, and each adds its own decorations to the card.
struct Album {
    const char* key;
    const char* artist;
    int stars;
    bool isNew;
    bool locked;
};

// Parts are measured down from the card's top edge: the cover ends at 34 + 372 = 406, the artist's
// name runs from 436 to 486 and the stars from 494 to 552. The play button hangs 46 below the
// card's bottom, so its top is at 620 + 46 - 104 = 562, just under the stars. x moves the whole
// card sideways from the middle of the parent.
void AlbumCard(Transform* parent, const Album& album, float x) {
    Image* card = kit::NewImage(parent, "AlbumCard", kit::Sprite("card"));
    kit::Place(card->rectTransform(), {0.5f, 0.5f}, {x, -10}, {440, 620});
    Image* cover = kit::NewImage(card->transform(), "Cover",
                                 Assets::LoadSprite(std::string("covers/") + album.key + ".png"));
    kit::Place(cover->rectTransform(), {0.5f, 1}, {0, -34}, {372, 372}, {0.5f, 1});
    platform::Text* artist =
        kit::NewText(card->transform(), "Artist", album.artist, kit::TextStyle::Heading);
    kit::Place(artist->rectTransform(), {0.5f, 1}, {0, -436}, {400, 50}, {0.5f, 1});
    artist->fontSize = 34;
    // There are always three stars, and the first album.stars of them are full: 1 gives one full
    // and two empty, 0 gives three empty. They sit at -62, 0 and 62, which leaves 4 between stars
    // 58 wide.
    for (int i = 0; i < 3; ++i) {
        Image* star = kit::NewImage(card->transform(), "Star",
                                    kit::Sprite(i < album.stars ? "star_full" : "star_empty"));
        kit::Place(star->rectTransform(), {0.5f, 1}, {(i - 1) * 62.0f, -494}, {58, 58}, {0.5f, 1});
    }
    ZOButton* play =
        kit::NewButton(card->transform(), "PlayButton",
                       album.locked ? kit::ButtonStyle::Warning : kit::ButtonStyle::Primary,
                       album.locked ? "Unlock" : "Play", {300, 104});
    kit::Place(play->rectTransform(), {0.5f, 0}, {0, -46}, {300, 104}, {0.5f, 0});
    if (album.locked) {
        Image* lock = kit::NewImage(cover->transform(), "Lock", kit::Sprite("icon_lock"));
        kit::Place(lock->rectTransform(), {0.5f, 0.5f}, {0, 20}, {140, 140});
        // The tint darkens the cover under the lock, while an alpha of 1 keeps it opaque.
        cover->color = platform::Color{0.55f, 0.5f, 0.65f, 1};
        Image* ad = kit::NewBadge(play->transform(), kit::Badge::Ad);
        kit::Place(ad->rectTransform(), {1, 1}, {-6, 6}, {96, 56});
    }
    if (album.isNew) {
        Image* badge = kit::NewBadge(card->transform(), kit::Badge::New);
        kit::Place(badge->rectTransform(), {0, 1}, {40, -20}, {116, 56});
    }
}

// A button drawn on its own canvas, so that the tutorial can lift it.
platform::Canvas* OwnCanvas(Transform* t) {
    // The tutorial lifts a control by changing the sorting of its canvas, so the canvas has to be
    // on the control's own object; on a shared parent it would lift the neighbours as well.
    auto* canvas = t->gameObject()->AddComponent<platform::Canvas>();
    return canvas;
}

UIPanel* BuildScreen(Transform* parent) {
    kit::ScreenParts parts;
    kit::ScreenLook look;
    look.background = Assets::LoadSprite("backgrounds/album_lofi_1.png");
    auto* screen = kit::BuildScreen<ShowcaseScreen>(parent, look, &parts);
    platform::Text* title = kit::NewText(parts.topBar, "Logo", "Loop Troupe",
                                         kit::TextStyle::Display, platform::TextAnchor::MiddleLeft);
    kit::Place(title->rectTransform(), {0, 0.5f}, {60, 0}, {700, 130}, {0, 0.5f});
    title->fontSize = 76;
    title->color = kit::Palette::gold;
    MoneyTween* coins = kit::NewCoinCounter(parts.topBar);
    // The counter hands back its MoneyTween, but the parent of that object is what gets placed, so
    // the whole counter moves together. Measured from the right edge, the bar holds the settings
    // button from 50 to 162, the no-ads button from 190 to 302 and the coins from 340 to 640.
    kit::Place(coins->transform()->parent()->rectTransform(), {1, 0.5f}, {-340, 0}, {300, 92},
               {1, 0.5f});
    ZOButton* noAds = kit::NewIconButton(parts.topBar, "NoAdsButton", kit::Sprite("icon_no_ads"),
                                         kit::ButtonStyle::Secondary, {112, 112});
    kit::Place(noAds->rectTransform(), {1, 0.5f}, {-190, 0}, {112, 112}, {1, 0.5f});
    Image* dot = kit::NewBadge(noAds->transform(), kit::Badge::Dot);
    kit::Place(dot->rectTransform(), {1, 1}, {-4, -4}, {40, 40});
    ZOButton* settings =
        kit::NewIconButton(parts.topBar, "SettingButton", kit::Sprite("icon_settings"),
                           kit::ButtonStyle::Secondary, {112, 112});
    kit::Place(settings->rectTransform(), {1, 0.5f}, {-50, 0}, {112, 112}, {1, 0.5f});

    // Between them the three albums show the card's variants: all stars earned, the "new" badge,
    // and locked with no stars.
    const Album albums[] = {{"album_lofi", "Lofi Lane", 3, false, false},
                            {"album_disco", "Disco Duo", 1, true, false},
                            {"album_haunted", "The Haunts", 0, false, true}};
    // The cards stand at -500, 0 and 500; at 440 wide they leave gaps of 60.
    for (int i = 0; i < 3; ++i) AlbumCard(parts.body, albums[i], (i - 1) * 500.0f);

    // The free-play controls the tutorials point at.
    ZOButton* track = kit::NewIconButton(parts.body, "TrackButton", kit::Sprite("icon_music"),
                                         kit::ButtonStyle::Secondary, {132, 132});
    kit::Place(track->rectTransform(), {0, 0}, {110, 110}, {132, 132});
    screen->trackButton = track->rectTransform();
    screen->trackCanvas = OwnCanvas(track->transform());
    // An empty rectangle that draws nothing: only its centre is used, as the place the tutorial
    // hand drags to.
    screen->dropSpot = kit::NewRect(parts.body, "DropSpot");
    kit::Place(screen->dropSpot, {0.5f, 0.5f}, {0, 40}, {10, 10});
    // The path has to match the names given in AlbumCard, and the cards must exist by now. All
    // three share the name "AlbumCard", so the path alone does not tell them apart.
    screen->playButton = parts.body->Find("AlbumCard/PlayButton")->rectTransform();
    screen->playCanvas = OwnCanvas(screen->playButton);
    return screen;
}

// y is the distance from the top of the body to the middle of the row, negative downwards; label
// and slot are both centred on it. The slot comes back through control, ready to be the parent of
// the row's widget.
void SettingRow(Transform* body, const char* label, float y, RectTransform** control) {
    platform::Text* text = kit::NewText(body, "Label", label, kit::TextStyle::Heading,
                                        platform::TextAnchor::MiddleLeft);
    kit::Place(text->rectTransform(), {0, 1}, {20, y}, {320, 80}, {0, 0.5f});
    RectTransform* slot = kit::NewRect(body, "Slot");
    // With no size of its own the slot is a single point 20 in from the right edge. A control
    // placed with its right middle on that point grows to the left, whatever its width.
    kit::Place(slot, {1, 1}, {-20, y}, {0, 0}, {1, 0.5f});
    *control = slot;
}

UIPanel* BuildSettings(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Settings";
    look.size = {1240, 800};
    auto* popup = kit::BuildPopup<ShowcaseSettings>(parent, look, &parts);
    // One variable serves all the rows, so each control has to be created before the next
    // SettingRow call overwrites it.
    RectTransform* slot = nullptr;
    SettingRow(parts.body, "Volume", -60, &slot);
    platform::Slider* volume = kit::NewSlider(slot, "VolumeSlider", 480);
    kit::Place(volume->rectTransform(), {1, 0.5f}, {0, 0}, {480, 64}, {1, 0.5f});
    volume->SetValueWithoutNotify(0.7f);
    SettingRow(parts.body, "Sound", -190, &slot);
    platform::Toggle* sound = kit::NewToggle(slot, "SoundToggle", true);
    kit::Place(sound->rectTransform(), {1, 0.5f}, {0, 0}, {158, 82}, {1, 0.5f});
    SettingRow(parts.body, "Vibration", -300, &slot);
    platform::Toggle* vibrate = kit::NewToggle(slot, "VibrateToggle", false);
    kit::Place(vibrate->rectTransform(), {1, 0.5f}, {0, 0}, {158, 82}, {1, 0.5f});
    ZOButton* home = kit::NewButton(parts.body, "HomeButton", kit::ButtonStyle::Secondary, "Home");
    kit::Place(home->rectTransform(), {0.5f, 0}, {0, 10}, {360, 124}, {0.5f, 0});
    platform::Text* version = kit::NewText(parts.body, "Version", "v1.0.0", kit::TextStyle::Caption,
                                           platform::TextAnchor::LowerRight);
    kit::Place(version->rectTransform(), {1, 0}, {-10, 0}, {200, 40}, {1, 0});
    return popup;
}

}  // namespace

// The names are those of the panel types that the two classes return from GetId. Call this before
// the first of these panels is requested.
void RegisterShowcase() {
    PanelTemplates::Register("MainScreen", BuildScreen);
    PanelTemplates::Register("PopupSetting", BuildSettings);
}

}  // namespace lt::testing
