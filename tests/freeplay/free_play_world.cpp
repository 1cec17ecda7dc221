/*
 * Builds a playable free-play stage in code and drives it with simulated pointer input and stepped
 * time. SetUp prepares the templates, the game manager and the scene; a test then adjusts its
 * album, the user's finished hints or the remote settings, and calls Play, which creates the
 * objects, wires them to the controller and starts it. The pointer, button and performer helpers
 * rely on what Play stored, so they come after it. Input helpers advance frames as they go, which
 * means that gestures also use up time. TearDown resets the ad and remote-config state that lives
 * outside the fixture.
 */
#include "free_play_world.hpp"

#include "ads/ad_manager.hpp"
#include "ads/ads_setup.hpp"
#include "app/scenes/scene_camera.hpp"
#include "app/templates/ads_templates.hpp"
#include "app/templates/freeplay_templates.hpp"
#include "app/templates/home_templates.hpp"
#include "freeplay/background_fade.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/special_background_controller.hpp"
#include "freeplay/track_button.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/swipeable.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/game_object.hpp"
#include "platform/input/box_collider_2d.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt::testing {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Wider than the 1.8 unit body, which leaves a gap of 0.6 between neighbouring colliders, so a
// pointer hits one performer at most.
constexpr float kPerformerSpacing = 2.4f;
constexpr float kFeetY = -1.0f;
const Vec2 kPerformerSize{1.8f, 3.2f};

// A full-size image whose own canvas group lets it be faded separately. It takes no raycasts, so
// taps are not caught by the scenery.
platform::CanvasGroup* Picture(platform::Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->transform()->rectTransform()->StretchToParent();
    go->AddComponent<platform::Image>()->raycastTarget = false;
    return go->AddComponent<platform::CanvasGroup>();
}

}  // namespace

void FreePlayWorld::SetUp() {
    UiWorld::SetUp();
    app::RegisterHomeTemplates();
    app::RegisterAdsTemplates();
    app::RegisterFreePlayTemplates();
    // Made as the splash scene makes it (its creation step asks for the instance itself).
    GameObject* holder = GameObject::Create("GameManager");
    // The scene load at the end of SetUp would otherwise destroy the manager.
    GameObject::DontDestroyOnLoad(holder);
    gm = holder->AddComponent<GameManager>();
    gm->SetEnabled(false);  // its start would load the home scene
    // The performers' schedule sliders only run in the free-play scene.
    platform::SceneManager::LoadScene(static_cast<int>(SceneIndex::Gameplay));
}

// These services are reached through static calls, so values a test changed, such as an ad
// cooldown or a campaign switch, would carry over into the next test without the resets.
void FreePlayWorld::TearDown() {
    UiWorld::TearDown();
    platform::MediationSdk::ResetForTests();
    platform::AdSimSettings::Reset();
    AdManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
}

// 120 beats a minute is 0.5 s a beat, so the 16-beat loop lasts 8 s; timings in the tests build on
// this.
std::unique_ptr<AlbumConfig> FreePlayWorld::MakeAlbum(int tracks) {
    auto album = std::make_unique<AlbumConfig>();
    album->albumId = "album_test";
    album->tempo = 120;
    album->totalBeats = 16;
    // For the same reason no track may be added once the album is playing: growing the vector
    // could move them all.
    album->tracks.reserve(static_cast<std::size_t>(tracks));  // tracks are held by address
    for (int i = 0; i < tracks; ++i) {
        TrackConfig& track = album->tracks.emplace_back();
        track.trackId = "track_" + std::to_string(i);
        track.trackName = "Track " + std::to_string(i);
        TrackSound sound;
        sound.sound.words[0] = static_cast<std::uint32_t>(100 + i);
        // Two starts half a loop apart: track 0 has beats 9 and 1, track 7 has 16 and 8. Up to
        // eight tracks stay within the 16 beats.
        sound.startPoints = {i + 9, i + 1};  // any order
        track.trackSounds.push_back(sound);
    }
    return album;
}

// Call it before Play in tests that are not about hints; otherwise the drag hint appears about
// half a second in and lifts a button and a performer.
void FreePlayWorld::SkipHints() {
    User().ExecuteTut(TutId::Tut1);
    User().ExecuteTut(TutId::Tut2);
    User().ExecuteTut(TutId::CampaignTut0);
}

// Order matters: the camera comes first because the interface and the backdrop canvas use it, and
// the controller gets all its references before Init. The album is passed by reference and must
// outlive the stage.
void FreePlayWorld::Play(const AlbumConfig& album, int count) {
    camera = app::CreateSceneCamera(platform::Color::FromRgb(0x1d1a2f));
    Gui()->ReloadCamera();  // what the end of a scene load does

    // The stage's pictures on a canvas behind the performers.
    GameObject* backdrop = GameObject::Create("Backdrop", true);
    auto* canvas = backdrop->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->SetSortingLayerName("Background");
    normalBackground = Picture(backdrop->transform(), "Normal");
    // A child of the normal background, so fading that group hides the cycling pictures too. The
    // specials are its sibling and stay visible when it reaches 0.
    GameObject* cycling = GameObject::Create("Cycling", normalBackground->transform(), true);
    cycling->transform()->rectTransform()->StretchToParent();
    backgroundFade = cycling->AddComponent<BackgroundFade>();
    backgroundFade->bgs = {Picture(cycling->transform(), "Picture0"),
                           Picture(cycling->transform(), "Picture1")};
    GameObject* specials = GameObject::Create("Specials", backdrop->transform(), true);
    specials->transform()->rectTransform()->StretchToParent();
    specialBackground = specials->AddComponent<SpecialBackgroundController>();
    specialBackground->normalBgCanvasGroup = normalBackground;
    // Registers only a builder for each type; a picture is created when the builder is called. The
    // type is captured by value because the loop variable is gone by then.
    for (BackgroundType type :
         {BackgroundType::Horror, BackgroundType::Disco, BackgroundType::Christmas,
          BackgroundType::TrapStem, BackgroundType::NewYear})
        specialBackground->specialBackgroundTemplateMap[type] =
            [type](platform::Transform* parent) {
                return Picture(parent, std::string("Special") + ToString(type));
            };

    GameObject* stage = GameObject::Create("Stage");
    metronome = stage->AddComponent<Metronome>();
    // Keeps the beats in the order they ticked, for tests to compare.
    metronome->onTick.AddListener(this, 1, [this](int beat) { beats.push_back(beat); });
    performers.clear();
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Performer", stage->transform());
        // Centres the row on x = 0: seven performers stand from -7.2 to 7.2, two at -1.2 and 1.2.
        // Dividing by 2.0f keeps the half step an even count needs.
        go->transform()->SetLocalPosition(
            {(i - (count - 1) / 2.0f) * kPerformerSpacing, kFeetY, 0});
        auto* area = go->AddComponent<platform::BoxCollider2D>();
        area->size = kPerformerSize;
        // The transform is at the feet, so the box is raised by half its height and covers y from
        // -1 to 2.2.
        area->offset = {0, kPerformerSize.y / 2};
        auto* group = go->AddComponent<platform::SortingGroup>();
        group->SetSortingLayerName("Stage");
        auto* performer = go->AddComponent<PlayableCharacter>();
        performer->sortingGroup = group;
        performer->highlight = GameObject::Create("Highlight", go->transform());
        auto* swipe = go->AddComponent<Swipeable>();
        swipe->onSwipe.AddListener(performer, &PlayableCharacter::OnSwipe);
        performers.push_back(performer);
    }
    controller = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
    controller->metronome = metronome;
    controller->backgroundFade = backgroundFade;
    controller->specialBackground = specialBackground;
    // The order here is the stage order, left to right, which decides whose special background
    // wins.
    for (PlayableCharacter* p : performers) controller->characters.emplace_back(p);

    controller->Init(album);
    PlayScreen::Show();
    Step();
}

// Null without a screen or for an index out of range. The pointer helpers below use the result
// unchecked, so they need a shown screen and a valid index.
TrackButton* FreePlayWorld::Button(int i) const {
    PlayScreen* screen = Screen();
    if (!screen || i < 0 || i >= static_cast<int>(screen->TrackButtons().size())) return nullptr;
    return screen->TrackButtons()[static_cast<std::size_t>(i)].get();
}

PlayScreen* FreePlayWorld::Screen() const {
    return PlayScreen::Instance();
}

TutorialController* FreePlayWorld::Overlay() {
    return Gui()->TutController();
}

Vec2 FreePlayWorld::ToScreen(Vec3 world) const {
    return camera->WorldToScreenPoint(world).xy();
}

// The icon's pivot offset is added in world units before projecting, so the result is where the
// pointer must be, not the performer's centre on screen.
Vec2 FreePlayWorld::PointerOverPerformer(int button, int performer) const {
    Vec3 centre = Performer(performer)->transform()->position() + Vec3{0, kPerformerSize.y / 2, 0};
    Vec3 pivot = Button(button)->dragItem->PivotOffset();
    return ToScreen(centre + pivot);
}

Vec2 FreePlayWorld::IconCentre(int button) {
    return ScreenCentre(Button(button)->dragItem->gameObject());
}

// Runs one frame per move, so a drag reaches the game as separate movements and not as one jump.
void FreePlayWorld::PointerMove(Vec2 screen) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::PointerMove;
    e.position = screen;
    platform::Input::Enqueue(e);
    Step();
}

// Starts at the middle of the body and travels a quarter of the screen height in four equal moves.
// Screen y grows upwards, hence the subtraction.
void FreePlayWorld::SwipeDown(int performer) {
    Vec2 from =
        ToScreen(Performer(performer)->transform()->position() + Vec3{0, kPerformerSize.y / 2, 0});
    Vec2 to = from - Vec2{0, 0.25f * static_cast<float>(platform::Screen::height())};
    PointerDown(from);
    for (int i = 1; i <= 4; ++i) PointerMove(Vec2::Lerp(from, to, i / 4.0f));
    PointerUp(to);
}

void FreePlayWorld::DragTrack(int button, Vec2 to) {
    // Read before the press, because the icon leaves its place once it is dragged.
    Vec2 from = IconCentre(button);
    PointerDown(from);
    // The sixth move lands exactly on the target, so the release happens where the pointer already
    // is.
    for (int i = 1; i <= 6; ++i) PointerMove(Vec2::Lerp(from, to, i / 6.0f));
    PointerUp(to);
}

// Holds without moving, so this is a press and not a drag.
void FreePlayWorld::PressTrack(int button, double hold) {
    Vec2 at = IconCentre(button);
    PointerDown(at);
    RunFor(hold);
    PointerUp(at);
}

// Steps whole frames until the game clock has advanced far enough, so it may overshoot by part of
// a frame. The small margin absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which
// would otherwise cost an extra frame. The clock must be running, or the loop does not end.
void FreePlayWorld::RunGameTime(double seconds, double dt) {
    double end = platform::Time::time() + seconds - 1e-9;
    while (platform::Time::time() < end) Step(1, dt);
}

std::vector<nlohmann::json> FreePlayWorld::AdLines(const std::string& placement,
                                                   const std::string& step) const {
    std::vector<nlohmann::json> out;
    // A line lacking either key counts as having an empty string there, so it is skipped and does
    // not raise an error.
    for (const auto& line : Traced("ad"))
        if (line.value("placement", "") == placement && line.value("step", "") == step)
            out.push_back(line);
    return out;
}

// Settings, ad ids and simulator options are all in place before Init starts the ads. A failed
// ASSERT leaves only this helper, and the calling test carries on.
void FreePlayWorld::LoadAds() {
    platform::Settings::Merge({{"ads", {{"max", {{"sdkKey", "test-sdk-key"}}}}}});
    gm->gameSetting.interId = "test-interstitial";
    gm->gameSetting.rewardId = "test-rewarded";
    gm->gameSetting.bannerId = "test-banner";
    std::string error;
    ASSERT_TRUE(platform::AdSimSettings::Apply({{"latencyMs", 0},
                                                {"initLatencyMs", 0},
                                                {"rewardSeconds", 0.1},
                                                {"closeDelay", 0.1},
                                                {"autoClose", true},
                                                // no app-open ad over the stage to take the taps
                                                {"appOpen", {{"fill", 0}}},
                                                {"networkAppOpen", {{"fill", 0}}}},
                                               &error))
        << error;
    AdManager::Instance()->Init();
    // Readiness takes some frames even with zero latency, so it is polled, with a limit of 120
    // frames to keep a failure from hanging.
    for (int i = 0; i < 120 && !AdManager::Instance()->IsRewardAdReady(); ++i) Step();
    ASSERT_TRUE(AdManager::Instance()->IsRewardAdReady());
}

}  // namespace lt::testing
