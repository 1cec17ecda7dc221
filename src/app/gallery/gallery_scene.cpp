/*
 * Builds a scene in code that shows the widgets at work: three cards, a heading and a small stage
 * with a performer to drop a chip on. Register hands the definition to the scene manager, whose
 * build callback loads the skin and passes it to one builder per area. The skin decides between
 * ready-coloured atlas art and drawn shapes that get their colours here. Listeners and tweens run
 * long after the builders return, so they hold checked references and copies, not raw pointers.
 */
#include "app/gallery/gallery_scene.hpp"

#include <memory>
#include <string>

#include "app/gallery/gallery_drag_chip.hpp"
#include "app/gallery/gallery_performer.hpp"
#include "app/gallery/gallery_skin.hpp"
#include "platform/game_object.hpp"
#include "platform/input/circle_collider_2d.hpp"
#include "platform/log.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/horizontal_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace lt::app {
namespace {

using namespace platform;
using P = GalleryPalette;
// Goes into the scene's definition and is returned by Register, so the caller and the scene
// manager mean the same scene.
constexpr int kGalleryBuildIndex = 90;

// Rectangles placed from the top-left of a 1920x1080 reference screen.
RectTransform* Place(RectTransform* rt, float x, float y, float w, float h) {
    // Anchor and pivot both sit in the parent's top-left corner. UI y grows upwards, hence the
    // minus sign: y = 170 becomes -170, which is 170 below the top edge.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return rt;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            Color color, const std::string& font, TextAnchor align = TextAnchor::MiddleLeft) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, color, align, font);
    // Labels stay on one line; a text too long for its rectangle is not broken into a second one.
    t->wrap = false;
    return t;
}

// A card with a soft shadow and a title; returns the card's body rectangle.
RectTransform* Card(const GallerySkin& skin, Transform* parent, const std::string& name,
                    const std::string& title, float x, float y, float w, float h) {
    // Created before the card, so that it is drawn beneath it.
    Image* shadow = DefaultControls::CreateImage(name + "Shadow", parent, skin.shadow,
                                                 Color{0.05f, 0, 0.15f, 0.55f});
    // Reaches 22 past the card on both sides, 10 above and 40 below. The 560 x 850 card at (60,
    // 170) gets a 604 x 900 shadow at (38, 160).
    Place(shadow->rectTransform(), x - 22, y - 10, w + 44, h + 50);
    // The shadow is larger than the card and must not catch the pointer beside it.
    shadow->raycastTarget = false;
    // White leaves a sprite's own colours as they are, so atlas art is not tinted while the drawn
    // shape takes the palette's colour.
    Image* card = DefaultControls::CreateImage(name, parent, skin.card,
                                               skin.fromAtlas ? Color::White() : P::Card);
    Place(card->rectTransform(), x, y, w, h);
    Text* t = Label(card->transform(), "Title", title, 46, P::Ink, skin.titleFont);
    Place(t->rectTransform(), 44, 30, w - 88, 64);
    // Callers add their widgets to this rectangle, so the coordinates they pass to Place count
    // from the card's corner, not the screen's.
    return card->rectTransform();
}

Button* MakeButton(const GallerySkin& skin, Transform* parent, const std::string& name,
                   const std::string& label, SpritePtr face, Color tint) {
    // Works on a copy of the resources, so that the new face does not reach the other controls
    // made from the skin.
    DefaultControls::Resources res = skin.controls;
    res.button = face;
    Button* b = DefaultControls::CreateButton(name, parent, label, res,
                                              skin.TintsButtons() ? tint : Color::White());
    // Styles the text child that the button was created with. Without a child of that name the
    // button keeps its default text style.
    if (auto* text = b->transform()->Find("Label")) {
        auto* t = text->gameObject()->GetComponent<Text>();
        t->fontSize = 40;
        t->shadowColor = Color{0.1f, 0.05f, 0.2f, 0.35f};
    }
    return b;
}

// Fills the left card from top to bottom: tap counter, three buttons, two toggles and a row of
// icons. The vertical positions are fixed numbers, so making one part taller means moving those
// below it.
void BuildButtonsCard(const GallerySkin& skin, Transform* root) {
    RectTransform* card = Card(skin, root, "ButtonsCard", "Buttons & toggles", 60, 170, 560, 850);
    auto* counter = Label(card, "TapCounter", "Tap a button", 34, P::SoftInk, skin.bodyFont);
    Place(counter->rectTransform(), 44, 100, 480, 48);
    Ref<Text> counterRef(counter);
    // One count for the three buttons. Their listeners share the pointer, which keeps the number
    // alive after this function returns.
    auto taps = std::make_shared<int>(0);

    RectTransform* column = Place(DefaultControls::CreateRect("Buttons", card), 44, 160, 472, 380);
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 22;
    // Keeps the rows at their preferred height instead of stretching them: 3 * 104 + 2 * 22 = 356,
    // which fits the column's 380.
    layout->childForceExpandHeight = false;
    Button* play = MakeButton(skin, column, "PlayButton", "Play", skin.buttonGreen, P::Green);
    Button* settings =
        MakeButton(skin, column, "SettingsButton", "Settings", skin.buttonBlue, P::Blue);
    Button* disabled =
        MakeButton(skin, column, "DisabledButton", "Locked", skin.buttonGrey, P::Lilac);
    disabled->interactable = false;
    for (Button* b : {play, settings, disabled}) {
        auto* le = b->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeight = 104;
        // The listener takes a copy of the name, so it needs no pointer to the button.
        std::string name = b->gameObject()->name();
        b->onClick.AddListener([counterRef, taps, name] {
            // Counted before the label is tested, so the total stays right even when there is no
            // text to show it.
            ++*taps;
            if (counterRef)
                counterRef->text =
                    name + " - " + std::to_string(*taps) + (*taps == 1 ? " tap" : " taps");
            Log::Info("Gallery: " + name + " clicked");
        });
    }
    // Toggles.
    float y = 580;
    // The toggles sit at 580 and 676: a height of 72 and a gap of 24 make the step of 96. The
    // second ends at 748, above the icons at 770.
    for (const char* name : {"SoundToggle", "VibrationToggle"}) {
        std::string label = std::string(name) == "SoundToggle" ? "Sound" : "Vibration";
        Toggle* t = DefaultControls::CreateToggle(name, card, label, skin.controls, P::Ink);
        Place(t->rectTransform(), 44, y, 472, 72);
        // The drawn skin needs its shapes coloured and the knob placed by hand: 56 x 56, centred
        // on the right edge and 6 in from it.
        if (!skin.fromAtlas) {
            auto* bg = t->targetGraphic->gameObject()->GetComponent<Image>();
            bg->color = P::Track;
            auto* knob = t->graphic.get();
            knob->color = P::Green;
            auto* rt = knob->rectTransform();
            rt->SetAnchors({1, 0.5f}, {1, 0.5f});
            rt->SetPivot({1, 0.5f});
            rt->SetAnchoredPosition({-6, 0});
            rt->SetSizeDelta({56, 56});
        }
        std::string n = name;
        t->onValueChanged.AddListener(
            [n](bool on) { Log::Info("Gallery: " + n + (on ? " on" : " off")); });
        y += 96;
    }
    // A row of icons laid out by a grid.
    RectTransform* grid = Place(DefaultControls::CreateRect("IconGrid", card), 44, 770, 472, 64);
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {64, 64};
    g->spacing = {18, 18};
    // Six columns must be forced. The icons need 6 * 64 + 5 * 18 = 474, two more than the row's
    // width of 472, so a grid that fitted its columns to the width would move the last icon to a
    // second row.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 6;
    // The icons breathe through a canvas group's alpha.
    auto* group = grid->gameObject()->AddComponent<CanvasGroup>();
    Ref<CanvasGroup> groupRef(group);
    // Starts from the alpha the getter reads and swings to 0.55 and back. Fading the group spares
    // a tween for each icon.
    TweenManager::To([groupRef] { return groupRef ? groupRef->alpha : 1.0f; },
                     [groupRef](float a) {
                         if (groupRef) groupRef->alpha = a;
                     },
                     0.55f, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(group)
        .SetLink(group->LifeToken());
    // Names and tints pair up by index. Both arrays, the loop bound and the column count have to
    // change together.
    const char* icons[] = {"icon_music",  "icon_sound", "icon_settings",
                           "icon_trophy", "coin",       "gift"};
    Color tints[] = {P::Pink, P::Blue, P::Lilac, P::Orange, P::Orange, P::Pink};
    for (int i = 0; i < 6; ++i) {
        Image* icon = DefaultControls::CreateImage(icons[i], grid, skin.Icon(icons[i]),
                                                   skin.fromAtlas ? Color::White() : tints[i]);
        icon->preserveAspect = true;
    }
}

// Fills the middle card with a slider and three looping animations: a ring, a loading bar and a
// badge. The animations are fed by tweens alone and show no real progress.
void BuildProgressCard(const GallerySkin& skin, Transform* root) {
    RectTransform* card = Card(skin, root, "ProgressCard", "Progress", 680, 170, 560, 470);
    // Slider with its value.
    auto* label = Label(card, "VolumeLabel", "Volume 70%", 34, P::SoftInk, skin.bodyFont);
    Place(label->rectTransform(), 44, 100, 472, 44);
    Slider* slider = DefaultControls::CreateSlider("VolumeSlider", card, skin.controls,
                                                   skin.fromAtlas ? Color::White() : P::Pink);
    Place(slider->rectTransform(), 44, 150, 472, 64);
    // Relies on the child name "Background" and on the Image components that CreateSlider sets up;
    // neither lookup is tested.
    if (!skin.fromAtlas) {
        slider->transform()->Find("Background")->gameObject()->GetComponent<Image>()->color =
            P::Track;
        slider->handleRect->gameObject()->GetComponent<Image>()->color = P::Ink;
    }
    Ref<Text> labelRef(label);
    // Adding 0.5 before the cut rounds to the nearest percent: 0.706 gives 71.1 and so 71.
    slider->onValueChanged.AddListener([labelRef](float v) {
        if (labelRef)
            labelRef->text = "Volume " + std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
    });
    // Set without notifying, so the listener does not run. The label's starting text therefore has
    // to name the same value, 70%.
    slider->SetValueWithoutNotify(0.7f);

    // A loop-progress ring (a radial fill running on a tween) with its percentage.
    Image* ringBack = DefaultControls::CreateImage("LoopRingBack", card, skin.ring,
                                                   Color{0.24f, 0.17f, 0.42f, 0.15f}, false);
    Place(ringBack->rectTransform(), 44, 250, 180, 180);
    // A child with the same sprite, stretched over the pale ring, so the part not yet filled shows
    // the ring behind it.
    Image* ring =
        DefaultControls::CreateImage("LoopRing", ringBack->transform(), skin.ring, P::Green, false);
    ring->rectTransform()->StretchToParent();
    ring->type = Image::Type::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::RadialTop;
    // Matches the "25%" text and the tween's first value, so nothing jumps on the first frame.
    ring->fillAmount = 0.25f;
    auto* percent = Label(ringBack->transform(), "LoopPercent", "25%", 40, P::Ink, skin.titleFont,
                          TextAnchor::MiddleCenter);
    percent->rectTransform()->StretchToParent();
    Ref<Image> ringRef(ring);
    Ref<Text> percentRef(percent);
    // Runs over exactly one whole turn. It ends at 1.25, which shows as 0.25, the value it starts
    // again from, so the restart cannot be seen. Linear easing keeps the speed even across that
    // seam.
    TweenManager::Virtual(0.25f, 1.25f, 4.0f,
                          [ringRef, percentRef](float v) {
                              // Drops the whole part: 1.125 becomes 0.125, shown as 12%. The cut
                              // works as a floor because the values are positive.
                              float f = v - static_cast<float>(static_cast<int>(v));
                              if (ringRef) ringRef->fillAmount = f;
                              if (percentRef)
                                  percentRef->text =
                                      std::to_string(static_cast<int>(f * 100)) + "%";
                          })
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetTarget(ring)
        .SetLink(ring->LifeToken());

    // A loading bar filling back and forth, and a pulsing badge.
    auto* barLabel = Label(card, "LoadingLabel", "Loading", 30, P::SoftInk, skin.bodyFont);
    Place(barLabel->rectTransform(), 256, 262, 260, 40);
    Image* barBack = DefaultControls::CreateImage("LoadingBar", card, skin.controls.sliderTrack,
                                                  skin.fromAtlas ? Color::White() : P::Track);
    Place(barBack->rectTransform(), 256, 310, 260, 40);
    Image* bar = DefaultControls::CreateImage("LoadingFill", barBack->transform(), skin.barFill,
                                              skin.fromAtlas ? Color::White() : P::Orange);
    RectTransform* barRt = bar->rectTransform();
    // The fill's width comes from its anchors: with no size of its own it spans 0 to 0.6 of the
    // bar, 156 of 260. The tween moves just the right anchor, so the bar swings between 60% and
    // full.
    barRt->SetAnchors({0, 0}, {0.6f, 1});
    barRt->SetSizeDelta({0, 0});
    Ref<RectTransform> barRef(barRt);
    TweenManager::To([barRef] { return barRef ? barRef->anchorMax().x : 0.0f; },
                     [barRef](float v) {
                         if (barRef) barRef->SetAnchorMax({v, 1});
                     },
                     1.0f, 1.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(barRt)
        .SetLink(bar->LifeToken());

    Image* badge = DefaultControls::CreateImage("PerfectBadge", card, skin.Icon("grade_perfect"),
                                                skin.fromAtlas ? Color::White() : P::Orange, false);
    Place(badge->rectTransform(), 256, 366, 260, 64);
    badge->preserveAspect = true;
    // Here a text takes the picture's place. The image is made transparent but its object stays,
    // because the pulse scales that object and the label with it.
    if (!skin.fromAtlas) {
        auto* t = Label(badge->transform(), "Label", "PERFECT!", 38, Color::White(), skin.titleFont,
                        TextAnchor::MiddleCenter);
        t->rectTransform()->StretchToParent();
        t->outlineWidth = 3;
        t->outlineColor = P::Ink;
        badge->color = Color::Clear();
    }
    Ref<RectTransform> badgeRt(badge->rectTransform());
    // Grows the badge by 8% and lets it shrink again. Scaling leaves its size in the layout as it
    // was.
    TweenManager::To([badgeRt] { return badgeRt ? badgeRt->localScale() : Vec3::One(); },
                     [badgeRt](Vec3 s) {
                         if (badgeRt) badgeRt->SetLocalScale(s);
                     },
                     Vec3{1.08f, 1.08f, 1}, 0.6f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(badge->rectTransform())
        .SetLink(badge->LifeToken());
}

// Fills the right card with a scrolling list of ten sample albums. The rows are buttons that do no
// more than log the chosen title.
void BuildAlbumList(const GallerySkin& skin, Transform* root) {
    RectTransform* card = Card(skin, root, "AlbumCard", "Albums", 1300, 170, 560, 850);
    ScrollRect* list = DefaultControls::CreateVerticalList("AlbumList", card, 16, 4);
    Place(list->rectTransform(), 36, 110, 488, 704);
    const char* names[] = {"Funk Parade", "Night Drive", "Sunny Loops", "Brass Party",
                           "Lo-fi Rain",  "Disco Fever", "Trap Stems",  "Snow Bells",
                           "New Year",    "Horror Jam"};
    Color colors[] = {P::Pink, P::Blue, P::Orange, P::Green, P::Lilac};
    // The bound must match the number of names. The five colours repeat, so rows 0 and 5 look
    // alike.
    for (int i = 0; i < 10; ++i) {
        Image* row = DefaultControls::CreateImage(
            "Row" + std::to_string(i), list->content.get(), skin.row,
            skin.fromAtlas ? Color::White() : Color::FromRgb(0xf3edff));
        // The list sizes its rows by this height. Ten rows take at least 1120, more than the
        // view's 704, so there is something to scroll.
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 112;
        auto* button = row->gameObject()->AddComponent<Button>();
        button->targetGraphic = row;
        std::string title = names[i];
        button->onClick.AddListener([title] { Log::Info("Gallery: album " + title + " chosen"); });
        Image* cover =
            DefaultControls::CreateImage("Cover", row->transform(), skin.pill, colors[i % 5]);
        Place(cover->rectTransform(), 18, 16, 80, 80);
        // Left out of hit tests, as is the note on top, so that a press on the cover lands on the
        // row that carries the button.
        cover->raycastTarget = false;
        Image* note = DefaultControls::CreateImage(
            "Note", cover->transform(), skin.Icon("icon_music"),
            skin.fromAtlas ? Color::White() : Color{1, 1, 1, 0.9f}, false);
        note->rectTransform()->StretchToParent();
        // Pulls the stretched note in by 14 on each side, leaving 52 x 52 of the 80 x 80 cover.
        note->rectTransform()->SetOffsetMin({14, 14});
        note->rectTransform()->SetOffsetMax({-14, -14});
        note->preserveAspect = true;
        note->raycastTarget = false;
        auto* t = Label(row->transform(), "Title", title, 36, P::Ink, skin.bodyFont);
        Place(t->rectTransform(), 120, 18, 340, 44);
        // Made-up figures that differ from row to row: row 3 reads 11 tracks and 108 bpm.
        auto* sub =
            Label(row->transform(), "Subtitle",
                  std::to_string(8 + i) + " tracks - " + std::to_string(96 + 4 * i) + " bpm", 26,
                  P::SoftInk, skin.bodyFont);
        Place(sub->rectTransform(), 120, 62, 340, 34);
    }
}

// Sets up two worlds that have to line up: texts and chip on the canvas, performer and shadow as
// scene objects seen by a camera. The chip finds the performer through that camera and the
// performer's collider.
void BuildStage(const GallerySkin& skin, Transform* root) {
    // The stage area (world objects show through the transparent middle).
    auto* hint = Label(root, "StageHint", "Drag the chip onto the performer", 30,
                       Color{1, 1, 1, 0.75f}, skin.bodyFont, TextAnchor::MiddleCenter);
    Place(hint->rectTransform(), 680, 670, 560, 40);
    Image* chip = DefaultControls::CreateImage("DragChip", root, skin.buttonPink,
                                               skin.TintsButtons() ? P::Pink : Color::White());
    Place(chip->rectTransform(), 720, 900, 220, 86);
    chip->gameObject()->AddComponent<GalleryDragChip>()->trackName = "Beat";
    auto* chipLabel = Label(chip->transform(), "Label", "Beat", 38, Color::White(), skin.titleFont,
                            TextAnchor::MiddleCenter);
    chipLabel->rectTransform()->StretchToParent();
    chipLabel->shadowOffset = {0, -3};
    // Created ahead of the performer, which gets a reference to it below and writes its state
    // there.
    auto* status = Label(root, "PerformerStatus", "Drop a track on me", 30, P::Orange,
                         skin.bodyFont, TextAnchor::MiddleCenter);
    Place(status->rectTransform(), 960, 1010, 280, 40);

    // World: camera and a round performer with a face.
    GameObject* camGo = GameObject::Create("Main Camera");
    // The chip asks for the main camera when it is dropped, so this scene has to provide one.
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    // Half the height of the view: 10.8 units for the 1080 of the reference screen, or 100 to a
    // unit. The performer at x = 1.4 thus stands at 960 + 140 = 1100, the middle of its status
    // text (960 + 280 / 2).
    cam->orthographicSize = 5.4f;
    cam->backgroundColor = P::Background;
    // Set back from the sprites, which lie at z = 0.
    camGo->transform()->SetPosition({0, 0, -10});

    // An object of its own and not a child of the performer, so it stays on the floor while the
    // performer bobs and pops.
    GameObject* shadowGo = GameObject::Create("PerformerShadow");
    shadowGo->transform()->SetPosition({1.4f, -4.3f, 0});
    shadowGo->transform()->SetLocalScale({1.5f, 0.35f, 1});
    auto* shadow = shadowGo->AddComponent<SpriteRenderer>();
    shadow->sprite = skin.disc;
    shadow->color = Color{0, 0, 0, 0.3f};
    shadow->SetSortingLayerName("Stage");

    GameObject* performer = GameObject::Create("Performer");
    performer->transform()->SetPosition({1.4f, -3.0f, 0});
    auto* body = performer->AddComponent<SpriteRenderer>();
    // Drawn at about its size on a 720p screen, so its edge stays smooth without filtering.
    auto bodySprite = ProceduralSprites::Disc(160);
    // 64 pixels to a unit, which makes the disc 2.5 units wide.
    bodySprite->pixelsPerUnit = 160 / 2.5f;
    body->sprite = bodySprite;
    body->color = P::Pink;
    body->SetSortingLayerName("Stage");
    body->sortingOrder = 1;
    // Brings the disc to 2.25 units, about 150 pixels when 720 lines show 10.8 units.
    performer->transform()->SetLocalScale({0.9f, 0.9f, 1});
    auto* collider = performer->AddComponent<CircleCollider2D>();
    // Half of the disc's 2.5 units, so that drops and taps count on the body itself. It has to
    // follow a change of the sprite's size.
    collider->radius = 1.25f;
    auto* animator = performer->AddComponent<Animator>();
    // This animator receives the "Active" and "Deactive" triggers that GalleryPerformer fires.
    animator->runtimeAnimatorController = AnimatorController::PopInOut();
    auto* p = performer->AddComponent<GalleryPerformer>();
    p->status = status;
    // Builds one eye as a child of the performer, so it moves and scales with the body. The
    // sorting orders stack body 1, white 2 and pupil 3.
    auto eye = [&](const char* name, float x) {
        GameObject* white = GameObject::Create(name, performer->transform());
        white->transform()->SetLocalPosition({x, 0.25f, 0});
        white->transform()->SetLocalScale({0.42f, 0.5f, 1});
        auto* w = white->AddComponent<SpriteRenderer>();
        w->sprite = skin.disc;
        w->SetSortingLayerName("Stage");
        w->sortingOrder = 2;
        // A child of the white, so the scales multiply: 0.5 of 0.42 x 0.5 gives a pupil of 0.21 x
        // 0.25. The offset shrinks in the same way.
        GameObject* pupil = GameObject::Create("Pupil", white->transform());
        pupil->transform()->SetLocalPosition({0.08f, -0.1f, 0});
        pupil->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* pr = pupil->AddComponent<SpriteRenderer>();
        pr->sprite = skin.disc;
        pr->color = P::Ink;
        pr->SetSortingLayerName("Stage");
        pr->sortingOrder = 3;
    };
    // The eyes mirror each other in position, but both pupils have the same offset, so they look
    // in one direction.
    eye("EyeLeft", -0.35f);
    eye("EyeRight", 0.35f);
    // A gentle bob so the stage feels alive.
    Ref<Transform> t(performer->transform());
    // Rises from y = -3.0 to -2.8 and back. The target repeats the starting x and z, so a new
    // place for the performer has to be entered here as well.
    TweenManager::To([t] { return t ? t->localPosition() : Vec3{}; },
                     [t](Vec3 v) {
                         if (t) t->SetLocalPosition(v);
                     },
                     Vec3{1.4f, -2.8f, 0}, 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(performer->transform())
        .SetLink(performer->LifeToken());
}

// Called by the scene manager to fill the scene. Things added to the canvas later are drawn over
// earlier ones, which is why the glow comes first.
void Build(Scene&) {
    // Lives just as long as this call. The builders take it by reference, and no listener or tween
    // keeps hold of it.
    GallerySkin skin = GallerySkin::Load();
    Canvas* canvas = DefaultControls::CreateCanvas("GalleryCanvas", 0, 0.5f);
    Transform* root = canvas->transform();

    Image* glow = DefaultControls::CreateImage("Glow", root, skin.glow, P::BackgroundGlow, false);
    // Centred on the screen's width (360 + 600 = 960) and partly above its top edge, with its
    // middle at y = 300.
    Place(glow->rectTransform(), 360, -300, 1200, 1200);
    // The glow's square reaches down to y = 900, over part of the performer, and must not catch
    // the taps meant for it.
    glow->raycastTarget = false;

    auto* title = Label(root, "Heading", "Loop Troupe", 64, Color::White(), skin.titleFont);
    Place(title->rectTransform(), 60, 38, 700, 80);
    title->shadowOffset = {0, -4};
    title->shadowColor = Color{0.05f, 0, 0.15f, 0.6f};
    auto* sub =
        Label(root, "Subheading",
              skin.fromAtlas ? "Widget gallery - atlas skin" : "Widget gallery - drawn skin", 34,
              P::Lilac, skin.bodyFont);
    Place(sub->rectTransform(), 560, 56, 700, 60);

    // The cards stand in columns at 60, 680 and 1300, each 560 wide with a gap of 60, which leaves
    // 60 at the right edge. The middle card ends at y = 640, and the stage uses the room below it.
    BuildButtonsCard(skin, root);
    BuildProgressCard(skin, root);
    BuildAlbumList(skin, root);
    BuildStage(skin, root);
    Log::Info(std::string("Gallery: built with the ") + (skin.fromAtlas ? "atlas" : "drawn") +
              " skin");
}

}  // namespace

// Stores the definition and nothing more; no object exists until the scene manager runs Build.
// Call it before loading the scene by the returned index.
int Gallery::Register() {
    SceneDefinition def;
    def.buildIndex = kGalleryBuildIndex;
    def.name = "Gallery";
    def.build = Build;
    SceneManager::Register(std::move(def));
    return kGalleryBuildIndex;
}

}  // namespace lt::app
