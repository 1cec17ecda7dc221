// The album card: cover with the artist's picture, title, campaign stars, the preview button on
// the cover and the Play / Campaign buttons. A locked album shows a lock over the cover, an
// "AD" mark on both buttons and a hint in place of the stars; the card that previews gets a
// gold rim and a "Now playing" tag.
#include "app/templates/home_templates.hpp"
#include "app/templates/kit_widgets.hpp"
#include "home/album_select_ui.hpp"
#include "platform/game_object.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

constexpr Vec2 kCardSize{400, 690};
constexpr float kInset = 30;
constexpr float kCover = kCardSize.x - 2 * kInset;
constexpr Vec2 kTop{0.5f, 1};

// A gentle endless pulse of the image's alpha between 1 and `low`, so the card that plays reads
// as alive; it dies with the image.
void Pulse(Image* image, float low, float seconds) {
    platform::Ref<Image> ref(image);
    platform::TweenManager::To([ref] { return ref ? ref->color.a : 1.0f; },
                               [ref](float a) {
                                   if (ref) ref->color.a = a;
                               },
                               low, seconds)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetTarget(image, image->LifeToken());
}

platform::SpritePtr RoundedRect() {
    static platform::SpritePtr sprite = platform::ProceduralSprites::RoundedRect(40);
    return sprite;
}

platform::SpritePtr Disc() {
    static platform::SpritePtr sprite = platform::ProceduralSprites::Disc(160);
    return sprite;
}

Image* Decoration(Transform* parent, const std::string& name, platform::SpritePtr sprite,
                  Color color = Color::White()) {
    Image* image = kit::NewImage(parent, name, std::move(sprite), color);
    image->raycastTarget = false;
    return image;
}

// The cover, the artist's round picture over its lower left corner, and the title below.
void BuildArt(AlbumSelectUI* card, Transform* root) {
    Image* cover = Decoration(root, "Cover", nullptr);
    kit::Place(cover->rectTransform(), kTop, {0, -kInset}, {kCover, kCover}, kTop);
    card->albumIcon = cover;

    // Over the cover's top left corner: the covers carry their own title along the bottom.
    Image* ring = Decoration(root, "ArtistRing", Disc(), kit::Palette::white);
    kit::Place(ring->rectTransform(), kTop, {-kCover / 2 + 52, -kInset + 4 - 52}, {124, 124});
    Image* artist = Decoration(ring->transform(), "ArtistPicture", nullptr);
    kit::Fill(artist->rectTransform(), 6, 6, 6, 6);
    artist->preserveAspect = true;
    card->artistIcon = artist;

    platform::Text* title = kit::NewText(root, "Title", "", kit::TextStyle::Body);
    kit::Place(title->rectTransform(), kTop, {0, -kInset - kCover - 14}, {kCover, 82}, kTop);
    title->fontSize = 30;
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 20;
    title->resizeTextMaxSize = 30;
    title->lineSpacing = 0.95f;
    card->albumTitle = title;
}

// Unlocked: the three campaign stars.
void BuildStars(AlbumSelectUI* card, Transform* root) {
    RectTransform* row = kit::NewRect(root, "Unlocked");
    kit::Place(row, kTop, {0, -500}, {kCover, 76});
    card->unlocked = row->gameObject();
    card->starOn = kit::Sprite("star_full");
    card->starOff = kit::Sprite("star_empty");
    for (int k = 0; k < 3; ++k) {
        // The middle star sits a little higher, as on a podium.
        Image* star = Decoration(row, "Star" + std::to_string(k + 1), card->starOff);
        kit::Place(star->rectTransform(), {0.5f, 0.5f}, {(k - 1) * 84.0f, k == 1 ? 6.0f : -2.0f},
                   k == 1 ? Vec2{80, 80} : Vec2{68, 68});
        card->stars.emplace_back(star);
    }
}

void BuildButtons(AlbumSelectUI* card, Transform* root) {
    platform::Ref<AlbumSelectUI> ref(card);
    ZOButton* play =
        kit::NewButton(root, "PlayButton", kit::ButtonStyle::Primary, "Play", {140, 100});
    kit::Place(play->rectTransform(), {0.5f, 0}, {-kCover / 2 + 70, kInset + 50}, {140, 100});
    play->onClick.AddListener([ref] {
        if (ref) ref->PlayAlbum();
    });
    ZOButton* campaign =
        kit::NewButton(root, "CampaignButton", kit::ButtonStyle::Warning, "Campaign", {190, 100});
    kit::Place(campaign->rectTransform(), {0.5f, 0}, {kCover / 2 - 95, kInset + 50}, {190, 100});
    // The label's inset is meant for wide pills; this one needs the room.
    if (Transform* label = campaign->transform()->Find("Label"))
        kit::Fill(label->rectTransform(), 14, 10, 14, 6);
    campaign->onClick.AddListener([ref] {
        if (ref) ref->PlayCampaign();
    });
}

// Locked: a shade and a padlock over the cover, "AD" on the buttons, a hint instead of stars.
// Nothing in it catches the pointer, so the buttons under it still work.
void BuildLock(AlbumSelectUI* card, Transform* root) {
    RectTransform* overlay = kit::NewRect(root, "Locked");
    kit::Fill(overlay);
    card->locked = overlay->gameObject();

    Image* shade = Decoration(overlay, "Shade", RoundedRect(), Color::FromRgb(0x1d1a2f, 0.55f));
    kit::Place(shade->rectTransform(), kTop, {0, -kInset}, {kCover, kCover}, kTop);
    Image* badge = Decoration(overlay, "LockBadge", Disc(), Color::FromRgb(0x1d1a2f, 0.75f));
    kit::Place(badge->rectTransform(), kTop, {0, -kInset - kCover / 2 + 20}, {150, 150});
    Image* padlock = Decoration(badge->transform(), "LockIcon", kit::Sprite("icon_lock"));
    kit::Fill(padlock->rectTransform(), 24, 26, 24, 22);
    padlock->preserveAspect = true;

    platform::Text* hint =
        kit::NewText(overlay, "UnlockHint", "Watch an ad to unlock", kit::TextStyle::Caption);
    kit::Place(hint->rectTransform(), kTop, {0, -500}, {kCover, 60});
    hint->raycastTarget = false;

    for (float x : {-kCover / 2 + 70 + 56, kCover / 2 - 95 + 80}) {
        Image* ad = kit::NewBadge(overlay, kit::Badge::Ad);
        kit::Place(ad->rectTransform(), {0.5f, 0}, {x, kInset + 98}, {84, 50});
    }
}

// The preview button on the cover's top right corner: a note while quiet, pause while playing.
void BuildPreview(AlbumSelectUI* card, Transform* root) {
    ZOButton* button = kit::NewIconButton(root, "PreviewButton", kit::Sprite("icon_music"),
                                          kit::ButtonStyle::Secondary, {108, 108});
    kit::Place(button->rectTransform(), kTop, {kCover / 2 - 46, -kInset + 4 - 50}, {108, 108});
    platform::Ref<AlbumSelectUI> ref(card);
    button->onClick.AddListener([ref] {
        if (ref) ref->TogglePreview();
    });
    if (Transform* icon = button->transform()->Find("Icon"))
        card->notPreviewing = icon->gameObject();
    Image* pause = Decoration(button->transform(), "PauseIcon", kit::Sprite("icon_pause"));
    kit::Fill(pause->rectTransform(), 108 * 0.2f, 108 * 0.22f, 108 * 0.2f, 108 * 0.16f);
    pause->preserveAspect = true;
    card->previewing.emplace_back(pause->gameObject());

    // A tag on the card's top edge.
    Image* tag = Decoration(root, "NowPlaying", RoundedRect(), Color::FromRgb(0x1d1a2f, 0.92f));
    kit::Place(tag->rectTransform(), kTop, {0, 22}, {230, 54}, kTop);
    Image* note =
        Decoration(tag->transform(), "Note", kit::Sprite("icon_music"), kit::Palette::gold);
    kit::Place(note->rectTransform(), {0, 0.5f}, {14, 0}, {40, 40}, {0, 0.5f});
    Pulse(note, 0.35f, 0.45f);
    platform::Text* label =
        kit::NewText(tag->transform(), "Label", "Now playing", kit::TextStyle::Caption);
    kit::Fill(label->rectTransform(), 56, 4, 12, 4);
    label->color = kit::Palette::white;
    label->fontSize = 26;
    card->previewing.emplace_back(tag->gameObject());
}

}  // namespace

AlbumSelectUI* BuildAlbumCard(Transform* parent) {
    RectTransform* root = kit::NewRect(parent, "AlbumCard");
    root->SetSizeDelta(kCardSize);
    auto* size = root->gameObject()->AddComponent<platform::LayoutElement>();
    size->preferredWidth = kCardSize.x;
    size->preferredHeight = kCardSize.y;
    auto* card = root->gameObject()->AddComponent<AlbumSelectUI>();

    // The gold rim of the previewing card, behind its face.
    Image* rim = Decoration(root, "PreviewRim", RoundedRect(), kit::Palette::gold);
    kit::Fill(rim->rectTransform(), -10, -10, -10, -10);
    Pulse(rim, 0.55f, 0.7f);
    card->previewing.emplace_back(rim->gameObject());
    // The face catches drags between the controls, so the list scrolls from anywhere on a card.
    Image* face = kit::NewImage(root, "Face", kit::Sprite("card"));
    kit::Fill(face->rectTransform());

    BuildArt(card, root);
    BuildStars(card, root);
    BuildButtons(card, root);
    BuildLock(card, root);
    BuildPreview(card, root);
    return card;
}

}  // namespace lt::app
