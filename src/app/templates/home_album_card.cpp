// The album card: the cover with the artist's picture and the preview button on it, the title and
// campaign stars beside it, and the Play / Campaign buttons below. A locked album shows a lock over
// the cover, an "AD" mark on both buttons and a hint in place of the stars; the card that previews
// gets a gold rim and a "Now playing" tag.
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

// A wide card, low enough that the row stays in the upper half of the screen: the lower middle
// belongs to the medium-rectangle ad and the banner.
constexpr Vec2 kCardSize{400, 336};
constexpr float kInset = 22;
constexpr float kCover = 180;
constexpr float kButtonHeight = 90;
constexpr float kPlayWidth = 150;
constexpr float kCampaignWidth = kCardSize.x - 2 * kInset - kPlayWidth - 14;
// The column right of the cover: the title, then the stars or the unlock hint.
constexpr float kSideX = kInset + kCover + 16;
constexpr float kSideWidth = kCardSize.x - kSideX - kInset;
constexpr Vec2 kTopLeft{0, 1};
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

// The cover on the left, the artist's round picture over its top left corner, the title beside it.
void BuildArt(AlbumSelectUI* card, Transform* root) {
    Image* cover = kit::NewPicture(root, "Cover", nullptr);
    kit::Place(cover->rectTransform(), kTopLeft, {kInset, -kInset}, {kCover, kCover}, kTopLeft);
    card->albumIcon = cover;

    Image* ring = kit::NewPicture(root, "ArtistRing", Disc(), kit::Palette::white);
    kit::Place(ring->rectTransform(), kTopLeft, {kInset - 14, -kInset + 14}, {84, 84}, kTopLeft);
    Image* artist = kit::NewPicture(ring->transform(), "ArtistPicture", nullptr);
    kit::Fill(artist->rectTransform(), 5, 5, 5, 5);
    artist->preserveAspect = true;
    card->artistIcon = artist;

    platform::Text* title = kit::NewText(root, "Title", "", kit::TextStyle::Body);
    kit::Place(title->rectTransform(), kTopLeft, {kSideX, -kInset}, {kSideWidth, 108}, kTopLeft);
    title->fontSize = 28;
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 18;
    title->resizeTextMaxSize = 28;
    title->lineSpacing = 0.95f;
    card->albumTitle = title;
}

// Unlocked: the three campaign stars, under the title.
void BuildStars(AlbumSelectUI* card, Transform* root) {
    RectTransform* row = kit::NewRect(root, "Unlocked");
    kit::Place(row, kTopLeft, {kSideX, -kInset - 116}, {kSideWidth, 64}, kTopLeft);
    card->unlocked = row->gameObject();
    card->starOn = kit::Sprite("star_full");
    card->starOff = kit::Sprite("star_empty");
    for (int k = 0; k < 3; ++k) {
        // The middle star sits a little higher, as on a podium.
        Image* star = kit::NewPicture(row, "Star" + std::to_string(k + 1), card->starOff);
        kit::Place(star->rectTransform(), {0.5f, 0.5f}, {(k - 1) * 54.0f, k == 1 ? 5.0f : -2.0f},
                   k == 1 ? Vec2{58, 58} : Vec2{48, 48});
        card->stars.emplace_back(star);
    }
}

// Play and Campaign across the bottom.
void BuildButtons(AlbumSelectUI* card, Transform* root) {
    platform::Ref<AlbumSelectUI> ref(card);
    ZOButton* play = kit::NewButton(root, "PlayButton", kit::ButtonStyle::Primary, "Play",
                                    {kPlayWidth, kButtonHeight});
    kit::Place(play->rectTransform(), {0, 0}, {kInset, kInset}, {kPlayWidth, kButtonHeight},
               {0, 0});
    play->onClick.AddListener([ref] {
        if (ref) ref->PlayAlbum();
    });
    ZOButton* campaign = kit::NewButton(root, "CampaignButton", kit::ButtonStyle::Warning,
                                        "Campaign", {kCampaignWidth, kButtonHeight});
    kit::Place(campaign->rectTransform(), {1, 0}, {-kInset, kInset},
               {kCampaignWidth, kButtonHeight}, {1, 0});
    // The label's inset is meant for wide pills; this one needs the room.
    if (Transform* label = campaign->transform()->Find("Label"))
        kit::Fill(label->rectTransform(), 14, 10, 14, 6);
    campaign->onClick.AddListener([ref] {
        if (ref) ref->PlayCampaign();
    });
}

// Locked: a shade and a padlock over the cover, "AD" on the buttons, a hint instead of stars.
// Only its coin button catches the pointer, so the buttons under it still work.
void BuildLock(AlbumSelectUI* card, Transform* root) {
    RectTransform* overlay = kit::NewRect(root, "Locked");
    kit::Fill(overlay);
    card->locked = overlay->gameObject();

    Image* shade =
        kit::NewPicture(overlay, "Shade", RoundedRect(), Color::FromRgb(0x1d1a2f, 0.55f));
    kit::Place(shade->rectTransform(), kTopLeft, {kInset, -kInset}, {kCover, kCover}, kTopLeft);
    Image* badge = kit::NewPicture(overlay, "LockBadge", Disc(), Color::FromRgb(0x1d1a2f, 0.75f));
    kit::Place(badge->rectTransform(), kTopLeft, {kInset + kCover / 2, -kInset - kCover / 2 + 8},
               {104, 104});
    Image* padlock = kit::NewPicture(badge->transform(), "LockIcon", kit::Sprite("icon_lock"));
    kit::Fill(padlock->rectTransform(), 17, 18, 17, 15);
    padlock->preserveAspect = true;

    platform::Text* hint =
        kit::NewText(overlay, "UnlockHint", "Watch an ad or unlock", kit::TextStyle::Caption);
    kit::Place(hint->rectTransform(), kTopLeft, {kSideX, -kInset - 100}, {kSideWidth, 40},
               kTopLeft);
    hint->fontSize = 22;
    hint->raycastTarget = false;

    // The coin price beside the ad mark: a small gold pill that buys the album.
    ZOButton* buy = kit::NewButton(overlay, "UnlockCoinsButton", kit::ButtonStyle::Warning, "",
                                   {kSideWidth - 10, 58});
    kit::Place(buy->rectTransform(), kTopLeft, {kSideX + 5, -kInset - 146}, {kSideWidth - 10, 58},
               kTopLeft);
    Image* coin = kit::NewPicture(buy->transform(), "Coin", kit::Sprite("coin"));
    kit::Place(coin->rectTransform(), {0, 0.5f}, {8, 2}, {44, 44}, {0, 0.5f});
    if (Transform* label = buy->transform()->Find("Label")) {
        kit::Fill(label->rectTransform(), 52, 8, 10, 4);
        card->unlockPrice = label->GetComponent<platform::Text>();
    }
    platform::Ref<AlbumSelectUI> ref(card);
    buy->onClick.AddListener([ref] {
        if (ref) ref->UnlockWithCoins();
    });

    // On the top right corner of each button.
    for (float x : {kInset + kPlayWidth - 30, kCardSize.x - kInset - 30}) {
        Image* ad = kit::NewBadge(overlay, kit::Badge::Ad);
        kit::Place(ad->rectTransform(), {0, 0}, {x, kInset + kButtonHeight - 4}, {72, 42});
    }
}

// The preview button on the cover's top right corner (the covers carry their title along the
// bottom): a note while quiet, pause while playing.
void BuildPreview(AlbumSelectUI* card, Transform* root) {
    constexpr float kSize = 80;
    ZOButton* button = kit::NewIconButton(root, "PreviewButton", kit::Sprite("icon_music"),
                                          kit::ButtonStyle::Secondary, {kSize, kSize});
    kit::Place(button->rectTransform(), kTopLeft,
               {kInset + kCover - kSize / 2 + 6, -kInset - kSize / 2 + 10}, {kSize, kSize});
    platform::Ref<AlbumSelectUI> ref(card);
    button->onClick.AddListener([ref] {
        if (ref) ref->TogglePreview();
    });
    if (Transform* icon = button->transform()->Find("Icon"))
        card->notPreviewing = icon->gameObject();
    Image* pause = kit::NewPicture(button->transform(), "PauseIcon", kit::Sprite("icon_pause"));
    kit::Fill(pause->rectTransform(), kSize * 0.2f, kSize * 0.22f, kSize * 0.2f, kSize * 0.16f);
    pause->preserveAspect = true;
    card->previewing.emplace_back(pause->gameObject());

    // A tag on the card's top edge.
    Image* tag =
        kit::NewPicture(root, "NowPlaying", RoundedRect(), Color::FromRgb(0x1d1a2f, 0.92f));
    kit::Place(tag->rectTransform(), kTop, {0, 20}, {220, 50}, kTop);
    Image* note =
        kit::NewPicture(tag->transform(), "Note", kit::Sprite("icon_music"), kit::Palette::gold);
    kit::Place(note->rectTransform(), {0, 0.5f}, {14, 0}, {36, 36}, {0, 0.5f});
    Pulse(note, 0.35f, 0.45f);
    platform::Text* label =
        kit::NewText(tag->transform(), "Label", "Now playing", kit::TextStyle::Caption);
    kit::Fill(label->rectTransform(), 56, 4, 12, 4);
    label->color = kit::Palette::white;
    label->fontSize = 24;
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
    Image* rim = kit::NewPicture(root, "PreviewRim", RoundedRect(), kit::Palette::gold);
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
