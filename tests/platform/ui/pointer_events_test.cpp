// How presses become clicks or drags, and who receives them.
#include <gtest/gtest.h>

#include "event_recorder.hpp"
#include "platform/input/circle_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Plays presses, moves and releases at screen points and checks which object receives which
// events. The fixture places two recording images side by side, covering x 100 to 300 and 400 to
// 600 at y 100 to 300. The gesture cases compare both recordings, while the other tests add
// buttons, a world object or a handler that destroys its own object.
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        target = MakeImage("Target", canvas->transform(), 100, 100, 200, 200)
                     ->gameObject()
                     ->AddComponent<EventRecorder>();
        other = MakeImage("Other", canvas->transform(), 400, 100, 200, 200)
                    ->gameObject()
                    ->AddComponent<EventRecorder>();
    }
    Canvas* canvas = nullptr;
    EventRecorder* target = nullptr;
    EventRecorder* other = nullptr;
};

struct GestureCase {
    const char* name;
    // Must hold at least one point, since the first and last are read without a check.
    std::vector<Vec2> path;  // down at the first point, moves, up at the last
    const char* targetSees;
    const char* otherSees;
};

class GestureTest : public PointerEventsTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, PressesBecomeClicksOrDrags) {
    const auto& path = GetParam().path;
    Down(path.front());
    // Only the points between first and last become moves, so a two-point path such as "tap" has
    // none.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) MoveTo(path[i]);
    Up(path.back());
    EXPECT_EQ(target->Joined(), GetParam().targetSees);
    EXPECT_EQ(other->Joined(), GetParam().otherSees);
}

// A wobble of (5, 4) px still counts as a click, while 30 px starts a drag, and coming back to the
// start does not restore the click. The object pressed first keeps the gesture: releasing over the
// other one sends that one nothing, and sliding in from outside sends nothing to either.
INSTANTIATE_TEST_SUITE_P(
    Cases, GestureTest,
    ::testing::Values(
        GestureCase{"tap", {{150, 150}, {150, 150}}, "down up click", ""},
        GestureCase{
            "wobble_under_threshold", {{150, 150}, {155, 154}, {152, 150}}, "down up click", ""},
        GestureCase{"drag_past_threshold_back_onto_it",
                    {{150, 150}, {150, 180}, {150, 150}},
                    "down begin drag up end",
                    ""},
        GestureCase{"release_on_another_object",
                    {{150, 150}, {450, 150}, {450, 150}},
                    "down begin drag up end",
                    ""},
        GestureCase{"press_outside_then_slide_in", {{50, 50}, {150, 150}, {150, 150}}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventsTest, ADragHandlerAboveTakesTheDragFromThePressedChild) {
    // The child only knows clicks (a button in a list); its parent scrolls.
    GameObject* list = target->gameObject();
    // The game object was fetched first because target must not be used once its component is
    // destroyed.
    GameObject::DestroyImmediate(target);
    auto* listRecorder = list->AddComponent<EventRecorder>();
    Image* row = MakeImage("Row", list->transform(), 10, 10, 180, 60);
    auto* button = row->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap({150, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listRecorder->Joined(), "");  // the button took the press

    // The drag ends at y 200, above the row (y 110 to 170) but still inside the list. The recorder
    // gets no "down" or "up", because the press belonged to the button.
    Drag({150, 130}, {150, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listRecorder->Joined(), "begin drag end");
    EXPECT_FALSE(button->isPointerDown());  // the button was released when the drag took over
}

TEST_F(PointerEventsTest, ButtonsClickOnlyWhileInteractable) {
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap({150, 150});
    // The button's own flag is restored so that the last tap tests the canvas group alone; the
    // count staying at 1 covers both blocked taps.
    button->interactable = true;
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, WorldObjectsReceiveTheSameEvents) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 3.6f;
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({3, 0, 0});  // screen (940, 360)
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* rec = ball->AddComponent<EventRecorder>();
    Tap({940, 360});
    // The circle reaches 50 px from its centre and the release is 160 px below it, yet the ball
    // still gets "up" and "end".
    Drag({940, 360}, {940, 200});
    EXPECT_EQ(rec->Joined(), "down up click down begin drag up end");
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectEndsTheGestureSafely) {
    auto* button = target->gameObject()->AddComponent<Button>();
    GameObject* go = target->gameObject();
    // The handler destroys the object whose click is still being delivered. The pointer is
    // captured by value, so it does not depend on the recorder.
    button->onClick.AddListener([go] { GameObject::Destroy(go); });
    Tap({150, 150});
    // Frames must pass before the lookup so that the requested destruction has taken effect.
    Step(2);
    EXPECT_EQ(ObjectPath::Find("Canvas/Target"), nullptr);
    Tap({150, 150});  // nothing there any more
    EXPECT_EQ(TopAt({150, 150}), nullptr);
}

}  // namespace
}  // namespace lt::testing
