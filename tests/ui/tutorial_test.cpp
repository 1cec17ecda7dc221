// The tutorial overlay: lifting and restoring, fades per mode, hands, scene loads, settings.
#include <gtest/gtest.h>

#include "foundation/event_global_manager.hpp"
#include "platform/game_object.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sorting_layer.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "probe_panel.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/moving_hand_tutorial.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt::testing {
namespace {

using platform::Canvas;
using platform::GameObject;
using platform::SortingGroup;
using platform::Vec3;

// Every test drives the overlay's own controller, and the helpers make things for it to lift whose
// sorting is known beforehand.
class TutorialTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        tut = Gui()->TutController();
        ASSERT_TRUE(tut);
        // Read from the overlay's own canvas instead of being named here, so the expectations
        // follow whatever layer the overlay uses.
        tutorialLayer = tut->rootCanvas->sortingLayerID;
    }
    Canvas* NewCanvas(const char* layer, bool overrideSorting) {
        auto* go = GameObject::Create("Lifted", Gui()->layerScreen->transform(), true);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingLayerName(layer);
        canvas->overrideSorting = overrideSorting;
        // An order other than zero, so that a lift that reset it would be noticed; the group below
        // gets 3 for the same reason.
        canvas->sortingOrder = 7;
        return canvas;
    }
    SortingGroup* NewGroup(const char* layer) {
        auto* group = GameObject::Create("Performer")->AddComponent<SortingGroup>();
        group->SetSortingLayerName(layer);
        group->sortingOrder = 3;
        return group;
    }
    float Alpha() const { return tut->root->alpha; }
    // Tells whether the overlay's object is active, which is not the same as IsShowingTut: after a
    // hide the flag is checked at once, this only once the fade has had time to end.
    bool Shown() const { return tut->root->gameObject()->activeSelf(); }

    TutorialController* tut = nullptr;
    int tutorialLayer = 0;
};

TEST_F(TutorialTest, LiftedObjectsGoBackToWhatTheyHadBeforeTheFirstLift) {
    Canvas* canvas = NewCanvas("UI", false);
    SortingGroup* group = NewGroup("Stage");
    // Taken before the first lift, since afterwards both objects report the tutorial's layer.
    const int uiLayer = canvas->sortingLayerID, stageLayer = group->sortingLayerID;
    std::vector<Canvas*> canvases{canvas};
    std::vector<SortingGroup*> groups{group};
    // The element type of the empty list picks the mode: MovingHandTutData selects the hands, Vec3
    // the arrows. With an empty list the overlay still lifts the objects.
    tut->ShowTutorial(std::vector<MovingHandTutData>{}, "Drag and drop", &groups, &canvases);
    EXPECT_EQ(canvas->sortingLayerID, tutorialLayer);
    EXPECT_TRUE(canvas->overrideSorting);
    // Only the layer changes and the order stays, so lifted objects keep their order among
    // themselves.
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_EQ(group->sortingLayerID, tutorialLayer);
    EXPECT_EQ(group->sortingOrder, 3);
    // Lifting again (a second show while up) must not take the lifted state for the original.
    tut->ShowTutorial(std::vector<Vec3>{}, "Tap", &groups, &canvases);
    // One hide undoes both shows.
    tut->HideTutorial();
    EXPECT_EQ(canvas->sortingLayerID, uiLayer);
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(group->sortingLayerID, stageLayer);
}

TEST_F(TutorialTest, LiftedObjectsDestroyedBeforeTheHideAreSkipped) {
    Canvas* gone = NewCanvas("UI", true);
    Canvas* kept = NewCanvas("Popup", true);
    SortingGroup* goneGroup = NewGroup("Stage");
    // The null entries check that the lists may have holes. The object to be destroyed comes
    // first, so restoring the second proves that the loop gets past it.
    std::vector<Canvas*> canvases{gone, kept, nullptr};
    std::vector<SortingGroup*> groups{goneGroup, nullptr};
    tut->ShowTutorial(std::vector<MovingHandTutData>{}, "Tap", &groups, &canvases);
    GameObject::Destroy(gone->gameObject());
    GameObject::Destroy(goneGroup->gameObject());
    // A frame passes so that the destruction has been carried out by the time of the hide.
    Step();
    tut->HideTutorial();
    EXPECT_EQ(kept->sortingLayerName(), "Popup");
    tut->ShowTutorial(std::vector<MovingHandTutData>{}, "Tap", nullptr,
                      nullptr);  // none is allowed
    tut->HideTutorial();
}

TEST_F(TutorialTest, ArrowModeFadesInWhilePausedHandModeWaitsForGameTime) {
    // A time scale of 0 is a paused game: RunFor still runs frames, but game time stands still.
    platform::Time::SetTimeScale(0);
    tut->ShowTutorial(std::vector<Vec3>{{0, 0, 0}}, "Tap to start", nullptr, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(tut->IsShowingTut());
    RunFor(0.3);
    // 0.3 s is enough for the whole fade although no game time has passed, so the arrow mode must
    // fade on unscaled time.
    EXPECT_FLOAT_EQ(Alpha(), 1);
    tut->HideTutorial();
    platform::Time::SetTimeScale(1);
    RunFor(0.3);
    EXPECT_FALSE(Shown());

    platform::Time::SetTimeScale(0);
    tut->ShowTutorial(std::vector<MovingHandTutData>{{{0, 0, 0}, {1, 1, 0}}}, "Drag and drop",
                      nullptr, nullptr);
    // The same 0.3 s leaves the hand mode fully transparent; its fade starts only when the time
    // scale returns to 1 below.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    platform::Time::SetTimeScale(1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(tut->tutorialText->text, "Drag and drop");
    // The one text object is moved under the container of the current mode.
    EXPECT_EQ(tut->tutorialText->transform()->parent(), tut->handTutTextContainer.get());
}

TEST_F(TutorialTest, HandsLoopIndependentlyAndInPhase) {
    // Both paths are 200 long, but one goes up and the other to the right, so a mix-up between the
    // hands would show.
    const Vec3 a0{-300, 0, 0}, a1{-300, 200, 0}, b0{300, -100, 0}, b1{500, -100, 0};
    std::vector<MovingHandTutData> data{{a0, a1}, {b0, b1}};
    Step();  // the interface is laid out before anyone points at it
    tut->ShowTutorial(data, "Drag and drop", nullptr, nullptr);
    Step();
    auto hands = tut->handContainer->gameObject()->GetComponentsInChildren<MovingHandTutorial>();
    ASSERT_EQ(hands.size(), 2u);
    auto at = [](MovingHandTutorial* h) { return h->transform()->position(); };
    // The position is projected onto the path and divided by its squared length, giving 0 at the
    // source and 1 at the target. For the first hand at (-300, 100) that is 100 * 200 / 40000 =
    // 0.5. The two ends must differ, or this divides by zero.
    auto progress = [](Vec3 p, Vec3 from, Vec3 to) {
        Vec3 d = to - from;
        return ((p.x - from.x) * d.x + (p.y - from.y) * d.y) / (d.x * d.x + d.y * d.y);
    };
    // Fade in (0.2 s) and a pause (0.5 s): both still at their sources.
    RunFor(0.6);
    EXPECT_NEAR(progress(at(hands[0]), a0, a1), 0, 1e-3f);
    EXPECT_NEAR(progress(at(hands[1]), b0, b1), 0, 1e-3f);
    // Half-way through the 1 s move, each hand is as far along its own path as the other.
    RunFor(0.65);
    float pa = progress(at(hands[0]), a0, a1), pb = progress(at(hands[1]), b0, b1);
    // About 1.25 s have passed, 0.55 s of them in the move. The wide bounds leave room for any
    // easing; what matters is that both hands agree.
    EXPECT_GT(pa, 0.3f);
    EXPECT_LT(pa, 1.0f);
    EXPECT_NEAR(pa, pb, 1e-3f);
    // Faded out during the move (0.5 to 0.7 s into it), then back at the source, invisible,
    // for the next cycle about 1.9 s after the first began.
    RunFor(0.3);
    // Now at about 1.55 s, or 0.85 s into the move, so the fade-out is over.
    EXPECT_FLOAT_EQ(hands[0]->root->alpha, 0);
    EXPECT_FLOAT_EQ(hands[1]->root->alpha, 0);
    // This reaches about 2.0 s, just inside the second cycle and well before its move begins.
    RunFor(0.45);
    EXPECT_NEAR(progress(at(hands[0]), a0, a1), 0, 1e-3f);
    EXPECT_NEAR(progress(at(hands[1]), b0, b1), 0, 1e-3f);
}

TEST_F(TutorialTest, ASceneLoadHidesTheOverlayAndRestoresLiftedObjects) {
    Canvas* canvas = NewCanvas("UI", false);
    std::vector<Canvas*> canvases{canvas};
    tut->ShowTutorial(std::vector<Vec3>{{0, 0, 0}}, "Tap", nullptr, &canvases);
    // The event is sent directly, so no scene has to be loaded.
    EventGlobalManager::Instance()->OnFinishLoadScene.Dispatch();
    EXPECT_FALSE(tut->IsShowingTut());
    // The sorting is back at once, without waiting for the fade-out.
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    RunFor(0.3);
    EXPECT_FALSE(Shown());
}

TEST_F(TutorialTest, ShowingATutorialClosesAnOpenSettingsPopup) {
    RegisterProbe(UiPanelType::PopupSetting);
    auto* settings = dynamic_cast<ProbePanel*>(Gui()->NewPanel(UiPanelType::PopupSetting));
    ASSERT_TRUE(settings);
    settings->OnAppear();
    tut->ShowTutorial(std::vector<Vec3>{{0, 0, 0}}, "Tap", nullptr, nullptr);
    // The panel is read after it has closed, so the test relies on closing leaving the object
    // alive.
    EXPECT_EQ(settings->disappears, 1);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupSetting));
    tut->ShowTutorial(std::vector<Vec3>{{0, 0, 0}}, "Tap", nullptr, nullptr);  // closed: left alone
    EXPECT_EQ(settings->disappears, 1);
}

}  // namespace
}  // namespace lt::testing
