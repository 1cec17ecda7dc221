/*
 * Assembles the whole stage as one tree of objects under `stage.root`. Build makes the clock
 * first, since every performer and countdown refers to it, then the camera, which the canvas
 * needs, and then the background, the canvas and the row. BuildPerformer splits each performer in
 * two: a world object in the row, and an interface root on the canvas that follows an anchor above
 * the head. The helpers return raw pointers to components that belong to their game objects. A
 * missing sprite or skeleton leaves the structure in place, so the wiring is the same either way.
 */
#include "music/stage_builder.hpp"

#include <algorithm>

#include "content/album_config.hpp"
#include "content/content_database.hpp"
#include "music/camera_controller.hpp"
#include "music/character_anim.hpp"
#include "music/character_control_panel.hpp"
#include "music/follow_target.hpp"
#include "music/metronome.hpp"
#include "music/performer_motion.hpp"
#include "music/playable_character.hpp"
#include "music/swipeable.hpp"
#include "music/track_scheduler.hpp"
#include "platform/game_object.hpp"
#include "platform/input/box_collider_2d.hpp"
#include "platform/log.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"

namespace lt {

namespace {

using platform::Color;
using platform::DefaultControls;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr const char* kAtlas = "ui/ui_atlas#";
constexpr float kPerformerHeight = 3.45f;  // world units, feet to hat
constexpr float kPerformerWidth = 1.7f;
constexpr Color kMutedRed = Color::FromRgb(0xff6b6b);
constexpr Color kSoloGold = Color::FromRgb(0xffd24a);
constexpr Color kPanelFace = Color::FromRgb(0x2b2440, 0.92f);

// Names one picture inside the atlas, for example "ui/ui_atlas#icon_mute".
platform::SpritePtr UiSprite(const char* name) {
    return platform::Assets::LoadSprite(std::string(kAtlas) + name);
}

// A sprite renderer scaled so that its sprite is `width` world units wide.
platform::SpriteRenderer* AddSprite(GameObject* go, platform::SpritePtr sprite, float width,
                                    int order, Color color) {
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;
    // One factor serves both axes, so the proportions stay: a sprite 3.4 units wide asked to be
    // 1.7 gets a scale of 0.5. Without a sprite, or with one of no width, the scale is left alone,
    // which avoids a division by zero.
    if (sprite && sprite->WorldSize().x > 0) {
        const float k = width / sprite->WorldSize().x;
        go->transform()->SetLocalScale({k, k, 1});
    }
    return renderer;
}

// A square icon button of the control panel; `looks` are its two pictures (on, off).
platform::Button* PanelButton(const char* name, platform::Transform* parent, float x,
                              const char* icon, Color onColor, const char* offIcon, GameObject** on,
                              GameObject** off) {
    platform::RectTransform* rt =
        DefaultControls::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {84, 84});
    platform::Image* face = rt->gameObject()->AddComponent<platform::Image>();
    face->sprite = UiSprite("button_secondary");
    face->type = platform::Image::Type::Sliced;
    auto* button = rt->gameObject()->AddComponent<platform::Button>();
    platform::Image* onImage =
        DefaultControls::CreateImage("On", rt, UiSprite(icon), onColor, false);
    onImage->rectTransform()->SetSizeDelta({56, 56});
    // The icon lets presses through to the button's face beneath it.
    onImage->raycastTarget = false;
    if (on) *on = onImage->gameObject();
    // `off` alone decides whether a second picture is made. `offIcon` is read only in here, so a
    // button with a single look can pass null for both.
    if (off) {
        platform::Image* offImage =
            DefaultControls::CreateImage("Off", rt, UiSprite(offIcon), Color::White(), false);
        offImage->rectTransform()->SetSizeDelta({56, 56});
        offImage->raycastTarget = false;
        *off = offImage->gameObject();
    }
    return button;
}

// Builds the three-button panel 70 canvas units above the followed point. The holder has no size
// of its own; the visible face is its child "Root", which is handed to the panel component.
CharacterControlPanel* BuildControlPanel(platform::Transform* parent) {
    platform::RectTransform* holder = DefaultControls::CreateRect(
        "ControlPanel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {0, 0});
    auto* panel = holder->gameObject()->AddComponent<CharacterControlPanel>();
    platform::Image* root =
        DefaultControls::CreateImage("Root", holder, UiSprite("panel_dark"), kPanelFace);
    root->rectTransform()->SetSizeDelta({300, 104});
    panel->root = root->gameObject();
    GameObject *muteOn = nullptr, *muteOff = nullptr, *soloOn = nullptr, *soloOff = nullptr;
    // The buttons are 84 wide with centres 94 apart, which leaves gaps of 10. The outer edges lie
    // at -136 and 136, inside a face that reaches from -150 to 150.
    platform::Button* mute = PanelButton("MuteButton", root->rectTransform(), -94, "icon_mute",
                                         kMutedRed, "icon_sound", &muteOn, &muteOff);
    // Both looks use the same icon; gold against white is what tells solo on from solo off.
    platform::Button* solo = PanelButton("SoloButton", root->rectTransform(), 0, "icon_solo",
                                         kSoloGold, "icon_solo", &soloOn, &soloOff);
    platform::Button* clear = PanelButton("ClearButton", root->rectTransform(), 94, "icon_clear",
                                          Color::White(), nullptr, nullptr, nullptr);
    panel->muteOn = muteOn;
    panel->muteOff = muteOff;
    panel->soloOn = soloOn;
    panel->soloOff = soloOff;
    // The handlers copy this reference rather than the raw pointer and test it on each click, so a
    // click after the panel has gone does nothing.
    platform::Ref<CharacterControlPanel> ref = panel;
    mute->onClick.AddListener([ref] {
        if (ref) ref->ToggleMute();
    });
    solo->onClick.AddListener([ref] {
        if (ref) ref->ToggleSolo();
    });
    clear->onClick.AddListener([ref] {
        if (ref) ref->ClearTrack();
    });
    return panel;
}

// Builds the countdown slider and ties it to the clock. The slider object is hidden at the end, so
// nothing shows until it is activated.
TrackScheduler* BuildScheduler(platform::Transform* parent, Metronome* clock) {
    platform::RectTransform* holder = DefaultControls::CreateRect("Scheduler", parent, {0.5f, 0.5f},
                                                                  {0.5f, 0.5f}, {0, 14}, {0, 0});
    auto* scheduler = holder->gameObject()->AddComponent<TrackScheduler>();
    DefaultControls::Resources res;
    res.sliderTrack = UiSprite("slider_track");
    res.sliderFill = UiSprite("slider_fill");
    res.knob = UiSprite("slider_knob");
    platform::Slider* slider = DefaultControls::CreateSlider("Countdown", holder, res, kSoloGold);
    slider->rectTransform()->SetSizeDelta({170, 22});
    // It shows time; the player does not set it: no handle, and presses go through to the stage.
    if (platform::Transform* handle = slider->transform()->Find("Handle Slide Area"))
        handle->gameObject()->SetActive(false);
    // With its area switched off above, the handle is also detached from the slider, which keeps
    // only its fill to show the value.
    slider->handleRect = nullptr;
    for (platform::Image* image :
         slider->gameObject()->GetComponentsInChildren<platform::Image>(true))
        image->raycastTarget = false;
    scheduler->slider = slider;
    scheduler->metronome = clock;
    slider->gameObject()->SetActive(false);
    return scheduler;
}

// Builds one performer. The root object holds what must stay put (touch area, shadow, highlight),
// its child "Body" holds what the motions move, and the interface goes under `ui`. Callbacks are
// not attached here; they come with the performer's Init.
PlayableCharacter* BuildPerformer(int index, int count, platform::Transform* row,
                                  platform::Transform* ui, const StageSettings& settings,
                                  const platform::skeleton::SkeletonDataAsset& skin,
                                  Metronome* clock) {
    GameObject* go = GameObject::Create("Performer", row);
    // Centres the row on x = 0. With 7 performers index 0 stands at -7.65, index 3 at 0 and index
    // 6 at 7.65. Dividing by 2.0f keeps the half step of an even count: with 4, index 0 stands at
    // -3.825.
    go->transform()->SetLocalPosition(
        {(index - (count - 1) / 2.0f) * StageBuilder::kPerformerSpacing, 0, 0});
    auto* sorting = go->AddComponent<platform::SortingGroup>();
    // Performers further along the row draw over earlier ones. The orders 0, 1 and 2 given to
    // shadow, highlight and skeleton below count within this group.
    sorting->sortingOrder = index;
    auto* collider = go->AddComponent<platform::BoxCollider2D>();
    collider->size = {kPerformerWidth, kPerformerHeight};
    // The origin is at the feet, so raising the box by half its height makes it span 0 to 3.45. At
    // 1.7 wide and 2.55 apart, neighbouring boxes leave a gap of 0.85 and a press meets one
    // performer at most.
    collider->offset = {0, kPerformerHeight / 2};
    auto* performer = go->AddComponent<PlayableCharacter>();
    performer->stageIndex = index;
    performer->beatClock = clock;
    performer->sortingGroup = sorting;

    GameObject* shadow = GameObject::Create("Shadow", go->transform());
    performer->shadow =
        AddSprite(shadow, UiSprite("performer_shadow"), 1.7f, 0, PlayableCharacter::kShadowNormal);
    GameObject* highlight = GameObject::Create("Highlight", go->transform());
    highlight->transform()->SetLocalPosition({0, kPerformerHeight * 0.45f, 0});
    AddSprite(highlight, UiSprite("stage_highlight"), 2.4f, 1, Color::White());
    // The highlight is still active at this point; the performer's Init hides it through
    // SetHighlight(false).
    performer->highlight = highlight;

    // The enter and leave motions move the body; the shadow and the touch area stay.
    GameObject* body = GameObject::Create("Body", go->transform());
    auto* animator = body->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController = platform::AnimatorController::PopInOut();
    performer->animator = animator;
    GameObject* skeletonObject = GameObject::Create("Skeleton", body->transform());
    auto* skeleton = skeletonObject->AddComponent<platform::SkeletonAnimation>();
    skeleton->pixelsPerUnit = StageBuilder::kSkeletonPixelsPerUnit;
    skeleton->sortingOrder = 2;
    skeleton->defaultMix = 0.06f;
    // The skeleton component exists even without data, so the references handed out below are set
    // in either case.
    if (skin) skeleton->SetSkeletonDataAsset(skin);
    performer->skeleton = skeleton;
    auto* anim = skeletonObject->AddComponent<CharacterAnim>();
    anim->skeleton = skeleton;
    // This is the starting look only: PlayableCharacter::DressIdle later replaces the skin in it
    // with one from the album.
    anim->defaultSkin = skin;
    anim->staticIdleAnim = settings.staticIdleAnim;
    anim->idleAnims = settings.idleAnims;
    performer->characterAnim = anim;
    // Shares the animator and the skeleton with the performer: a trigger fired by SetTrack or
    // ClearTrack changes the animator's state, and this component answers with the skeleton's own
    // motion.
    auto* motion = body->AddComponent<PerformerMotion>();
    motion->animator = animator;
    motion->skeleton = skeleton;
    // A child of the body, 3.55 units above the feet, so the interface moves along when a motion
    // moves the body.
    GameObject* anchor = GameObject::Create("PanelAnchor", body->transform());
    anchor->transform()->SetLocalPosition({0, kPerformerHeight + 0.1f, 0});

    // Sits on the same object as the collider, whose presses it turns into the two gestures.
    auto* swipe = go->AddComponent<Swipeable>();
    swipe->onSwipe.AddListener(performer, &PlayableCharacter::OnSwipe);
    swipe->onTap.AddListener(performer, &PlayableCharacter::TryShowControlPanel);

    // The performer's interface lives on the stage canvas and follows the head.
    platform::RectTransform* panelRoot = DefaultControls::CreateRect(
        "PerformerPanel", ui, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // This empty root carries both the countdown and the control panel, so one follower moves them
    // together.
    panelRoot->gameObject()->AddComponent<FollowTarget>()->target = anchor->transform();
    performer->scheduler = BuildScheduler(panelRoot, clock);
    performer->controlPanel = BuildControlPanel(panelRoot);
    return performer;
}

}  // namespace

// `background` and `createCamera` keep their defaults, so a stage from content takes the album's
// first background and gets its own camera.
StageSettings StageSettings::FromContent(const ContentDatabase& content) {
    const StageConfig& stage = content.Stage();
    StageSettings s;
    s.performerCount = stage.performerCount;
    s.performerSkeleton = content.Resolve(stage.performerSkeleton);
    s.defaultSkin = stage.defaultSkin;
    s.staticIdleAnim = stage.staticIdleAnim;
    s.idleAnims = stage.idleAnims;
    return s;
}

// The job copies the path, so it may run after `settings` is gone. An empty path makes it do
// nothing, and a failed load is left for Build to report when it asks for the same file.
std::function<void()> StageBuilder::PreloadJob(const StageSettings& settings) {
    return [file = settings.performerSkeleton] {
        std::string error;
        if (!file.empty())
            platform::skeleton::SkeletonData::LoadShared(file, &error);  // Build logs failures
    };
}

// `album` may be null as far as the background goes, which is then left without a picture. The
// caller receives plain pointers into the tree under `stage.root`, so they are valid only as long
// as that tree.
Stage StageBuilder::Build(const StageSettings& settings, const AlbumConfig* album) {
    Stage stage;
    stage.root = GameObject::Create("Stage");
    GameObject* clockObject = GameObject::Create("Metronome", stage.root->transform());
    stage.metronome = clockObject->AddComponent<Metronome>();
    stage.metronome->Init(album);

    if (settings.createCamera) {
        GameObject* cameraObject = GameObject::Create("StageCamera", stage.root->transform());
        cameraObject->tag = "MainCamera";
        // Stands back along z from the performers, which are at z = 0.
        cameraObject->transform()->SetLocalPosition({0, 0, -10});
        stage.camera = cameraObject->AddComponent<platform::Camera>();
        cameraObject->AddComponent<CameraController>()->cam = stage.camera;
    }

    std::string backgroundPicture = settings.background;
    if (backgroundPicture.empty() && album && !album->stageBackgrounds.empty())
        backgroundPicture = album->stageBackgrounds.front();
    GameObject* background = GameObject::Create("Background", stage.root->transform());
    stage.background = background->AddComponent<platform::SpriteRenderer>();
    // Far below the order of the first performer, which is 0, so the picture stays behind the
    // whole row.
    stage.background->sortingOrder = -100;
    if (!backgroundPicture.empty()) {
        stage.background->sprite = platform::Assets::LoadSprite(backgroundPicture);
        // Cover the widest screen the camera fit allows (the reference is 19.2 x 10.8 units).
        if (const auto& sprite = stage.background->sprite; sprite && sprite->WorldSize().y > 0) {
            // The larger factor wins, so both sides are covered and the excess is cut off. A
            // picture of 19.2 x 10.8 units gets max(1, 1.25) = 1.25 and becomes 24 x 13.5.
            const float k = std::max(10.8f / sprite->WorldSize().y, 24.0f / sprite->WorldSize().x);
            background->transform()->SetLocalScale({k, k, 1});
        }
    }

    // Stays empty when no file is named, which is not logged; only a named file that fails to load
    // is an error. One asset is shared by the whole row.
    platform::skeleton::SkeletonDataAsset skin;
    if (!settings.performerSkeleton.empty()) {
        std::string error;
        skin.data =
            platform::skeleton::SkeletonData::LoadShared(settings.performerSkeleton, &error);
        skin.skin = settings.defaultSkin;
        if (!skin.data) platform::Log::Error("Stage: " + error);
    }

    platform::Canvas* canvas = DefaultControls::CreateCanvas("StageCanvas", 100);
    canvas->transform()->SetParent(stage.root->transform(), false);
    // The panels follow world positions: the canvas lives in the stage camera's world.
    if (platform::Camera* camera = stage.camera ? stage.camera : platform::Camera::main()) {
        canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 5;
    }
    GameObject* row = GameObject::Create("Performers", stage.root->transform());
    // Puts the feet at y = -2.3, so a performer 3.45 tall reaches up to 1.15.
    row->transform()->SetLocalPosition({0, kFloorY, 0});
    // A negative count gives an empty row.
    const int count = std::max(0, settings.performerCount);
    for (int i = 0; i < count; ++i)
        stage.characters.push_back(BuildPerformer(i, count, row->transform(), canvas->transform(),
                                                  settings, skin, stage.metronome));
    return stage;
}

}  // namespace lt
