// The performer's touch handling: the control panel, swipes and taps, and the two stage helpers
// (camera fit, follower).
#include <gtest/gtest.h>

#include <cmath>

#include "music/camera_controller.hpp"
#include "music/character_control_panel.hpp"
#include "music/follow_target.hpp"
#include "music/solo_controller.hpp"
#include "music/stage_world.hpp"
#include "music/swipeable.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"

namespace lt {
namespace {

using platform::InputEvent;
using platform::Vec2;

// Solo as the free-play controller carries it out.
class TestSoloController : public platform::Component, public SoloController {
public:
    // Pointers to performers the stage owns, copied from it by the test; they have to be filled in
    // after the stage is built.
    std::vector<PlayableCharacter*> characters;
    // Performers without a track are passed over, so they stay Idle. Muting them would make a
    // later UnmuteAllCharacter set them to Playing with nothing to play.
    void SetSoloCharacter(PlayableCharacter* character) override {
        for (PlayableCharacter* p : characters) {
            if (p == character)
                p->SetState(CharacterState::PlayingSolo);
            else if (p->Track())
                p->SetState(CharacterState::Muted);
        }
    }
    // Restores just the two states that a solo can leave behind, so Idle performers are untouched.
    // It also lifts mutes that were set by hand.
    void UnmuteAllCharacter() override {
        for (PlayableCharacter* p : characters)
            if (p->GetState() == CharacterState::PlayingSolo ||
                p->GetState() == CharacterState::Muted)
                p->SetState(CharacterState::Playing);
    }
};

// Sends pointer events through the input system at real screen positions, so hit testing between
// performers and interface elements is part of what is tested.
class StageInputTest : public testing::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        track = &testing::AddTrack(*album, {{0, {1}}});
        BuildStage();
        InitPerformers();
        Step(10);  // past the panels' first cooldown
    }
    CharacterControlPanel* Panel(int i) {
        return stage.characters[static_cast<std::size_t>(i)]->controlPanel.get();
    }
    // Press and release fall in separate frames, so one tap takes two frames, about 0.03 s. Tests
    // that depend on a cooldown have to count them.
    void Tap(Vec2 at) {
        Pointer(InputEvent::Type::PointerDown, at);
        Step();
        Pointer(InputEvent::Type::PointerUp, at);
        Step();
    }
    // Somewhere on the stage with neither a performer nor an interface element.
    Vec2 EmptyPoint() const { return ScreenOf({0.0f, -4.5f, 0}); }
    // The canvas layout is brought up to date first, since a button's screen rectangle is read
    // straight away, possibly in the same frame in which its panel was opened.
    Vec2 ButtonPoint(int performer, const char* name) {
        platform::Canvas::ForceUpdateCanvases();
        auto* rt =
            dynamic_cast<platform::RectTransform*>(Panel(performer)->root->transform()->Find(name));
        platform::Rect r;
        EXPECT_TRUE(platform::UiSystem::ScreenRectOf(rt, r)) << name;
        return r.center();
    }

    const TrackConfig* track = nullptr;
};

TEST_F(StageInputTest, TappingAPlayingPerformerOpensItsPanelAndAQuickSecondTapDoesNothing) {
    Tap(PerformerPoint(0));
    EXPECT_FALSE(Panel(0)->IsEnable()) << "idle performers have no panel";
    stage.characters[0]->SetTrack(*track);
    Tap(PerformerPoint(0));
    EXPECT_TRUE(Panel(0)->IsEnable());
    EXPECT_TRUE(Panel(0)->root->activeSelf());
    Tap(PerformerPoint(0));  // 2 frames later: inside the cooldown
    EXPECT_TRUE(Panel(0)->IsEnable());
}

// Three frames plus the two of the tap keep the first press within 0.08 s of the opening. Six more
// frames put the second press more than 0.18 s after it, when the panel accepts being closed.
TEST_F(StageInputTest, APressOutsideTheInterfaceClosesThePanelButNotRightAfterItOpened) {
    stage.characters[0]->SetTrack(*track);
    Panel(0)->SetActive(true);
    Step(3);
    Tap(EmptyPoint());
    EXPECT_TRUE(Panel(0)->IsEnable()) << "0.08 s after opening";
    Step(6);
    Tap(EmptyPoint());
    EXPECT_FALSE(Panel(0)->IsEnable());
    EXPECT_FALSE(Panel(0)->root->activeSelf());
}

TEST_F(StageInputTest, PanelButtonsMuteSoloAndClearWithoutClosingOnTheirOwnPress) {
    auto* solo = platform::GameObject::Create("Controller")->AddComponent<TestSoloController>();
    solo->characters = stage.characters;
    // Performer 2 is left without a track on purpose, to show that a solo does not mute idle
    // performers.
    for (int i : {0, 1}) stage.characters[static_cast<std::size_t>(i)]->SetTrack(*track);
    Panel(0)->SetActive(true);
    // Waits out the time right after opening, in which presses outside do not close the panel.
    // Otherwise the panel staying open would prove nothing about presses on its buttons.
    Step(10);

    Tap(ButtonPoint(0, "SoloButton"));
    EXPECT_TRUE(Panel(0)->IsEnable()) << "a press on the panel is a press on the interface";
    EXPECT_EQ(stage.characters[0]->GetState(), CharacterState::PlayingSolo);
    EXPECT_EQ(stage.characters[1]->GetState(), CharacterState::Muted);
    EXPECT_EQ(stage.characters[2]->GetState(), CharacterState::Idle) << "idle performers stay idle";
    EXPECT_TRUE(Panel(0)->soloOn->activeSelf());
    EXPECT_FALSE(Panel(0)->soloOff->activeSelf());

    Tap(ButtonPoint(0,
                    "MuteButton"));  // mute on a soloed performer mutes it; the others stay muted
    EXPECT_EQ(stage.characters[0]->GetState(), CharacterState::Muted);
    EXPECT_EQ(stage.characters[1]->GetState(), CharacterState::Muted);
    EXPECT_TRUE(Panel(0)->muteOn->activeSelf());
    EXPECT_FALSE(Panel(0)->muteOff->activeSelf());
    EXPECT_TRUE(Panel(0)->soloOff->activeSelf());

    // Unmuting affects this performer alone; performer 1 is still Muted from the earlier solo.
    Panel(0)->ToggleMute();
    EXPECT_EQ(stage.characters[0]->GetState(), CharacterState::Playing);
    // The first toggle solos performer 0 and mutes performer 1 again; the second ends the solo
    // through UnmuteAllCharacter, which brings performer 1 back to Playing.
    Panel(0)->ToggleSolo();
    Panel(0)->ToggleSolo();  // solo off again: everybody plays
    EXPECT_EQ(stage.characters[1]->GetState(), CharacterState::Playing);

    Tap(ButtonPoint(0, "ClearButton"));
    EXPECT_EQ(stage.characters[0]->GetState(), CharacterState::Idle);
    EXPECT_EQ(stage.characters[0]->Track(), nullptr);
    EXPECT_FALSE(Panel(0)->IsEnable());
}

// No solo controller exists in this scene. The toggle then leaves the state alone and logs one
// line instead of failing.
TEST_F(StageInputTest, SoloWithoutAStageControllerChangesNothing) {
    stage.characters[0]->SetTrack(*track);
    platform::LogCapture capture;
    Panel(0)->ToggleSolo();
    EXPECT_EQ(stage.characters[0]->GetState(), CharacterState::Playing);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// The threshold is 5% of the screen height, for example 54 pixels at a height of 1080. Moving
// exactly that far does nothing; one pixel more triggers the swipe.
TEST_F(StageInputTest, SwipeThresholdIsStrictAndOneGestureIsOneSwipe) {
    stage.characters[0]->SetTrack(*track);
    auto* swipe = stage.characters[0]->GetComponent<Swipeable>();
    EXPECT_FLOAT_EQ(swipe->MinDelta(), 0.05f * static_cast<float>(platform::Screen::height()));
    std::vector<Vector2Int> swipes;
    int taps = 0;
    // These listeners are added beside the performer's own, which is why the track is also cleared
    // at the end.
    swipe->onSwipe.AddListener(this, 1, [&](Vector2Int d) { swipes.push_back(d); });
    swipe->onTap.AddListener(this, 2, [&] { ++taps; });

    const Vec2 start = PerformerPoint(0);
    Pointer(InputEvent::Type::PointerDown, start);
    // Screen y grows upwards, so subtracting from it moves the pointer down.
    Pointer(InputEvent::Type::PointerMove, start - Vec2{0, swipe->MinDelta()});
    Step();
    EXPECT_TRUE(swipes.empty()) << "exactly the threshold is not a swipe";
    Pointer(InputEvent::Type::PointerMove, start - Vec2{0, swipe->MinDelta() + 1});
    // The pointer goes on past the threshold and is released in the same gesture. Neither event
    // may produce a second swipe or a tap.
    Pointer(InputEvent::Type::PointerMove, start - Vec2{0, swipe->MinDelta() + 40});
    Pointer(InputEvent::Type::PointerUp, start - Vec2{0, swipe->MinDelta() + 40});
    Step();
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0], Vector2Int::down());
    EXPECT_EQ(taps, 0) << "a swipe is not also a tap";
    EXPECT_EQ(stage.characters[0]->Track(), nullptr) << "swiping down clears the performer";
}

// Counterclockwise, right covers -20 to 45 degrees, up 45 to 135, left 135 to 200 (that is, -160)
// and down the remaining 140 degrees. The wide sector makes the clearing gesture easy to hit.
TEST(SwipeDirectionTest, SectorsAreUneven) {
    struct Case {
        float degrees;
        Vector2Int expected;
    };
    // A boundary angle belongs to the sector that ends there going counterclockwise: 45 is right,
    // 135 up, -160 left and -20 down. Each is paired with an angle 0.1 degrees further on, which
    // falls into the next sector.
    const Case cases[] = {
        {0, Vector2Int::right()},      {45, Vector2Int::right()},     {45.1f, Vector2Int::up()},
        {90, Vector2Int::up()},        {135, Vector2Int::up()},       {135.1f, Vector2Int::left()},
        {180, Vector2Int::left()},     {-165, Vector2Int::left()},    {-160, Vector2Int::left()},
        {-159.9f, Vector2Int::down()}, {-150, Vector2Int::down()},    {-90, Vector2Int::down()},
        {-20, Vector2Int::down()},     {-19.9f, Vector2Int::right()},
    };
    for (const Case& c : cases) {
        const double r = c.degrees * 3.14159265358979 / 180.0;
        const Vec2 d{static_cast<float>(100 * std::cos(r)), static_cast<float>(100 * std::sin(r))};
        const Vector2Int got = Swipeable::DirectionOf(d);
        EXPECT_TRUE(got == c.expected)
            << c.degrees << " degrees gave (" << got.x << ", " << got.y << ")";
    }
}

TEST_F(StageInputTest, APressThatStartsOnTheInterfaceIsNeitherTapNorSwipe) {
    stage.characters[0]->SetTrack(*track);
    auto* swipe = stage.characters[0]->GetComponent<Swipeable>();
    int events = 0;
    swipe->onSwipe.AddListener(this, 1, [&](Vector2Int) { ++events; });
    swipe->onTap.AddListener(this, 2, [&] { ++events; });
    // An interface element over the performer (a track button being dragged over it, say).
    platform::Canvas* overlay = platform::DefaultControls::CreateCanvas("Overlay", 10);
    platform::Image* cover =
        platform::DefaultControls::CreateImage("Cover", overlay->transform(), nullptr);
    // Stretched over its whole parent so that it lies above the performer wherever that stands on
    // the screen.
    cover->rectTransform()->StretchToParent();
    const Vec2 at = PerformerPoint(0);
    // Places the pointer over the cover and lets a frame pass before the press.
    Pointer(InputEvent::Type::PointerMove, at);
    Step();
    platform::PointerEventData data;
    data.position = at;
    // The handlers are called directly, as ordinary dispatch could give the press to the cover and
    // the performer would never see it. The drag of 200 pixels exceeds the swipe threshold on any
    // screen less than 4000 high, so the missing swipe is due to where the press began.
    swipe->OnPointerDown(data);
    data.position = at - Vec2{0, 200};
    swipe->OnDrag(data);
    swipe->OnPointerUp(data);
    EXPECT_EQ(events, 0);
}

// At the reference shape the size is 5.4. Narrower screens scale it by the ratio of the aspects:
// 1600x1000 gives 5.4 * 1.778 / 1.6 = 6.0. The aspect is not taken below 4:3, so 800x800 gets the
// same 7.2 as 1024x768, and wider screens such as 2400x1080 keep 5.4.
TEST(CameraControllerTest, FitKeepsTheReferenceWidthOnNarrowScreensAndTheHeightOnWideOnes) {
    CameraController fit;
    fit.minAspectRatio = 4.0f / 3.0f;
    fit.referenceResolution = {1920, 1080};
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c : {Case{1920, 1080, 5.4f}, Case{1280, 720, 5.4f}, Case{2400, 1080, 5.4f},
                          Case{1024, 768, 7.2f}, Case{1600, 1000, 6.0f}, Case{800, 800, 7.2f}}) {
        EXPECT_NEAR(fit.FitSize(c.width, c.height), c.size, 1e-4f) << c.width << "x" << c.height;
    }
}

// The new size is picked up by the next frame, without a call to the controller. The final check
// reads the size through the controller instead of the camera.
TEST_F(StageInputTest, CameraRefitsWhenTheScreenChangesShape) {
    EXPECT_NEAR(stage.camera->orthographicSize, 5.4f, 1e-4f);
    platform::Screen::SetSize(1024, 768);
    Step();
    EXPECT_NEAR(stage.camera->orthographicSize, 7.2f, 1e-4f);
    platform::Screen::SetSize(1280, 720);
    Step();
    EXPECT_NEAR(stage.camera->GetComponent<CameraController>()->OrthoSize(), 5.4f, 1e-4f);
}

TEST_F(StageInputTest, FollowerSitsOnItsTargetEveryFrame) {
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    // The scaled parent tells world from local position: local (1, 3) becomes world (2, 6), and
    // the follower has to land on the latter.
    holder->transform()->SetLocalScale({2, 2, 1});
    platform::GameObject* target = platform::GameObject::Create("Target", holder->transform());
    auto* follower = platform::GameObject::Create("Follower")->AddComponent<FollowTarget>();
    follower->target = target->transform();
    target->transform()->SetLocalPosition({1, 3, 0});
    Step();
    EXPECT_EQ(follower->transform()->position(), (platform::Vec3{2, 6, 0}));
    platform::GameObject::Destroy(target);
    Step(2);  // a destroyed target leaves the follower where it is
    EXPECT_EQ(follower->transform()->position(), (platform::Vec3{2, 6, 0}));
}

}  // namespace
}  // namespace lt
