// The panel manager and the panel life cycle.
#include "ui/gui_manager.hpp"

#include <gtest/gtest.h>

#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/game_object.hpp"
#include "platform/object_path.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "probe_panel.hpp"
#include "support/ui_world.hpp"
#include "ui/ui_loading.hpp"

namespace lt::testing {
namespace {

using platform::GameObject;

// Tests here use probe panels, which count their appear, disappear and register calls, in place of
// the game's real panels. A test registers a probe template for an id first and then opens it
// through the manager.
class GuiManagerTest : public UiWorld {
protected:
    // NewPanel builds or reuses the panel, and OnAppear, which runs the appear sequence, is a
    // separate call; opening takes both in this order. Returns null when the manager refused the
    // id or the panel is not a probe.
    ProbePanel* Open(UiPanelType id) {
        auto* panel = dynamic_cast<ProbePanel*>(Gui()->NewPanel(id));
        if (panel) panel->OnAppear();
        return panel;
    }
    // Reduces panels to their ids, so a stack can be compared with a literal list in the same
    // order.
    std::vector<UiPanelType> Ids(const std::vector<UIPanel*>& panels) {
        std::vector<UiPanelType> out;
        for (auto* p : panels) out.push_back(p->GetId());
        return out;
    }
    // Meant to be passed to RegisterProbe. It writes through `anim` without a check, so the probe
    // must be registered with an animator (third argument true).
    static void FadeOut(ProbePanel&, PanelAnim* anim) {
        anim->animOut = AnimOutType::FadeAlpha;
        anim->animOutTime = 0.3f;
    }
};

constexpr auto kWheel = UiPanelType::PopupLuckyWheel;
constexpr auto kDaily = UiPanelType::PopupDailyReward;
constexpr auto kChest = UiPanelType::PopupChestRoom;

// Two popups are opened, then the lower one again. The second opening must return the same object
// with the build count still 1, and move it to the end of the list and of the sibling order. The
// newest popup is last in both, which is what draws it on top.
TEST_F(GuiManagerTest, PopupsStackTheNewerOnTopAndReopeningMovesToTopWithoutDuplicates) {
    int wheelBuilds = 0;
    RegisterProbe(kWheel, {}, false, &wheelBuilds);
    RegisterProbe(kDaily);
    ProbePanel* wheel = Open(kWheel);
    ProbePanel* daily = Open(kDaily);
    ASSERT_TRUE(wheel && daily);

    EXPECT_TRUE(wheel->gameObject()->activeSelf());
    EXPECT_TRUE(daily->gameObject()->activeSelf());
    EXPECT_EQ(Gui()->GetTopPopup(), daily);
    EXPECT_GT(daily->transform()->GetSiblingIndex(), wheel->transform()->GetSiblingIndex());
    EXPECT_EQ(wheel->transform()->parent(), Gui()->layerPopup->transform());

    EXPECT_EQ(Open(kWheel), wheel);
    EXPECT_EQ(wheelBuilds, 1);
    EXPECT_EQ(Ids(Gui()->ShowingPopups()), (std::vector<UiPanelType>{kDaily, kWheel}));
    EXPECT_EQ(Gui()->GetTopPopup(), wheel);
    EXPECT_GT(wheel->transform()->GetSiblingIndex(), daily->transform()->GetSiblingIndex());
    EXPECT_EQ(wheel->appears, 2);  // the appear sequence ran again
    EXPECT_EQ(wheel->registers, 2);
    EXPECT_TRUE(daily->gameObject()->activeSelf());
    // Reopening is traced like a first opening, so the wheel appears twice.
    EXPECT_EQ(PanelEvents("panel_open"),
              (std::vector<std::string>{"PopupLuckyWheel", "PopupDailyReward", "PopupLuckyWheel"}));
    // Panels are named after their id, for automation.
    EXPECT_EQ(Find("**/PopupLayer/PopupLuckyWheel/Frame")->name(), "Frame");
}

// The home screen fades out over 0.3 s and carries a close sound, so its closing can be seen in
// the trace, in the sound list and in its active flag. A popup is opened between the two screens
// to show that changing screens leaves popups alone.
TEST_F(GuiManagerTest,
       OpeningAScreenClosesTheActiveScreenWithItsSoundAndOutAnimationWhilePopupsStay) {
    EnableSounds();
    auto closeSound = [](ProbePanel& p, PanelAnim* anim) {
        FadeOut(p, anim);
        p.closeSound = ConfigManager::Instance()->audioCfg().UiSound("panel_close");
    };
    RegisterProbe(UiPanelType::MainScreen, closeSound, true);
    RegisterProbe(UiPanelType::PlayScreen, {}, true);
    RegisterProbe(kWheel);
    ProbePanel* home = Open(UiPanelType::MainScreen);
    ProbePanel* popup = Open(kWheel);
    ProbePanel* play = Open(UiPanelType::PlayScreen);

    EXPECT_EQ(home->disappears, 1);
    EXPECT_EQ(PanelEvents("panel_close"), std::vector<std::string>{"MainScreen"});
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"panel_close"});
    // The replaced screen leaves the stack at once, although its object is still visible.
    EXPECT_EQ(Ids(Gui()->ScreenStack()), std::vector<UiPanelType>{UiPanelType::PlayScreen});
    EXPECT_EQ(Gui()->GetCurrentScreen(), play);
    EXPECT_TRUE(home->gameObject()->activeSelf()) << "visible while its out-animation runs";
    // 0.35 s is just past the 0.3 s fade.
    RunFor(0.35);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Gui()->GetTopPopup(), popup);
    // The hidden screen remains under its layer instead of being destroyed, so it can be reused.
    EXPECT_EQ(home->transform()->parent(), Gui()->layerScreen->transform());
}

// The CanvasGroup's interactable flag must drop in the same call as Close and not when the fade
// ends. Since the object is reused, the flag also has to be set again on the next opening, or the
// panel would come back dead to taps.
TEST_F(GuiManagerTest, AClosingPanelIsInertWhileItsOutAnimationRunsAndLivelyWhenShownAgain) {
    RegisterProbe(kWheel, FadeOut, true);
    ProbePanel* wheel = Open(kWheel);
    auto* group = wheel->GetComponent<platform::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->interactable);
    wheel->Close();
    // Still on screen, fading out: a tap on it (a second close, a pause button) does nothing.
    EXPECT_TRUE(wheel->gameObject()->activeSelf());
    EXPECT_FALSE(group->interactable);
    RunFor(0.35);
    EXPECT_FALSE(wheel->gameObject()->activeSelf());
    ProbePanel* again = Open(kWheel);
    ASSERT_EQ(again, wheel);
    EXPECT_TRUE(group->interactable);
}

// Opening a screen closes the active one, so the case where both are the same panel needs its own
// path: no disappear, a second appear and a single stack entry.
TEST_F(GuiManagerTest, ReshowingTheCurrentScreenKeepsItOpenAndRunsItsAppearAgain) {
    RegisterProbe(UiPanelType::MainScreen);
    ProbePanel* home = Open(UiPanelType::MainScreen);
    EXPECT_EQ(Open(UiPanelType::MainScreen), home);
    EXPECT_EQ(home->disappears, 0);
    EXPECT_EQ(home->appears, 2);
    EXPECT_EQ(Gui()->ScreenStack().size(), 1u);
}

// A queued request waits until no popup is open at all, so closing the upper of two releases
// nothing. The first request opens a popup itself, which holds back the second until that popup
// closes too.
TEST_F(GuiManagerTest, QueuedPopupRequestsRunOneAtATimeWhenTheLastOpenPopupCloses) {
    RegisterProbe(kWheel);
    RegisterProbe(kDaily);
    RegisterProbe(kChest);
    ProbePanel* wheel = Open(kWheel);
    ProbePanel* daily = Open(kDaily);
    std::vector<std::string> ran;
    Gui()->AddPopupQueue([&] {
        ran.push_back("chest");
        Open(kChest);
    });
    Gui()->AddPopupQueue([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    daily->Close();
    EXPECT_TRUE(ran.empty()) << "a popup is still open";
    wheel->Close();
    EXPECT_EQ(ran, std::vector<std::string>{"chest"});
    EXPECT_TRUE(Gui()->IsOpen(kChest));
    // Closing the popup opened by the first request is what lets the second one run.
    Gui()->GetPanel(kChest)->Close();
    EXPECT_EQ(ran, (std::vector<std::string>{"chest", "second"}));

    // With nothing open a request runs at once; an empty one is refused instead of blocking.
    Gui()->AddPopupQueue({});
    EXPECT_TRUE(log.Contains("GUIManager: AddPopupQueue needs an action; ignored"));
    Gui()->AddPopupQueue([&] { ran.push_back("now"); });
    EXPECT_EQ(ran.back(), "now");
    // Neither the refused request nor the ones that ran may remain in the queue, or they would
    // hold up later ones.
    EXPECT_EQ(Gui()->QueuedPopupCount(), 0u);
}

// Each case closes the panel and looks at three moments: at once, after 0.2 s and after 0.3 s.
// With an animation of 0.25 s the object is still active at the second and hidden at the third;
// without one it is hidden from the start. The manager counts the panel as closed immediately in
// all four cases.
TEST_F(GuiManagerTest, ClosingHidesAtOnceWithoutOutAnimationElseWhenItCompletes) {
    struct Case {
        const char* name;
        bool animated;
        AnimOutType out;
        bool activeAfterClose;
    };
    const Case cases[] = {
        {"no animator", false, AnimOutType::None, false},
        {"out None", true, AnimOutType::None, false},
        {"out ToScale", true, AnimOutType::ToScale, true},
        {"out ToBot", true, AnimOutType::ToBot, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterProbe(
            kWheel,
            [&](ProbePanel&, PanelAnim* anim) {
                // The first case registers the probe without an animator, so there is nothing to
                // configure.
                if (!anim) return;
                anim->animIn = AnimInType::FromScale;
                anim->animOut = c.out;
                anim->animOutTime = 0.25f;
            },
            c.animated);
        // Drops the panel of the previous case. Otherwise Open would reuse that instance, and the
        // template just registered would not be built.
        Gui()->ClearGui();
        ProbePanel* panel = Open(kWheel);
        // Lets the in-animation finish, so the close starts from a panel at rest.
        RunFor(0.5);
        panel->Close();
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.activeAfterClose);
        EXPECT_FALSE(Gui()->IsOpen(kWheel));
        RunFor(0.2);
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.activeAfterClose);
        RunFor(0.1);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        Step();  // ClearGui's destruction happens at the end of a frame
    }
}

// The panel is reopened 0.1 s into a 0.3 s fade. Waiting a further second goes well past the
// moment the old hide was due, so a leftover completion callback would show up as an inactive
// object. The alpha must be back at 1 as well, not stuck at its half-faded value.
TEST_F(GuiManagerTest, ShowingAgainDuringTheOutAnimationCancelsTheHide) {
    RegisterProbe(kWheel, FadeOut, true);
    ProbePanel* panel = Open(kWheel);
    RunFor(0.4);
    panel->Close();
    RunFor(0.1);
    EXPECT_EQ(Open(kWheel), panel);
    RunFor(1.0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Gui()->IsOpen(kWheel));
    EXPECT_FLOAT_EQ(panel->panelAnimator->rootGraphic->alpha, 1.0f);
}

// Covers three refusals: an id with no template, an id whose kind is None, and a template that
// builds a panel with another id. NewPanel has to return null and log the exact reason, and
// GetPanel must know nothing of the id afterwards.
TEST_F(GuiManagerTest, IdsWithoutTemplateOrLayerFailWithAnErrorAndRecordNothing) {
    int builds = 0;
    // Built for the wrong id: refused as well, and its object does not stay.
    PanelTemplates::Register("PopupChestRoom", [&](platform::Transform* parent) -> UIPanel* {
        ++builds;
        auto* go = GameObject::Create("Wrong", parent, true);
        auto* panel = go->AddComponent<ProbePanel>();
        // Registered under PopupChestRoom but marked as the daily reward, which is the mismatch
        // the manager has to notice.
        panel->id = kDaily;
        return panel;
    });
    struct Case {
        UiPanelType id;
        const char* error;
    };
    const Case cases[] = {
        {UiPanelType::DemoPopup,
         "GUIManager: cannot open panel 'DemoPopup': no template for it in the UI configuration"},
        {UiPanelType::PopupRate,
         "GUIManager: cannot open panel 'PopupRate': no template for it in the UI configuration"},
        {UiPanelType::None,
         "GUIManager: cannot open panel 'None': its kind is None, so it has no layer"},
        {UiPanelType::SdkPlaceHolder,
         "GUIManager: cannot open panel 'SdkPlaceHolder': its kind is None, so it has no layer"},
        {kChest,
         "GUIManager: the template of panel 'PopupChestRoom' built a panel with id "
         "'PopupDailyReward'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gui()->NewPanel(c.id), nullptr) << c.error;
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
        EXPECT_EQ(Gui()->GetPanel(c.id), nullptr);
    }
    // Destruction takes effect at the end of a frame, so one is stepped before looking for the
    // rejected object.
    Step();
    // A single build means that the template ran for its own id and for none of the other cases.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Gui()->ShowingPopups().empty());
    EXPECT_EQ(platform::ObjectPath::Find("**/Wrong"), nullptr);
    EXPECT_TRUE(PanelEvents("panel_open").empty());
}

// Both templates name the frame differently, so the name found in the built panel tells which one
// was used.
TEST_F(GuiManagerTest, TheLastRegisteredTemplateOfANameWins) {
    RegisterProbe(kWheel,
                  [](ProbePanel& p, PanelAnim*) { p.frame->gameObject()->SetName("First"); });
    RegisterProbe(kWheel,
                  [](ProbePanel& p, PanelAnim*) { p.frame->gameObject()->SetName("Second"); });
    ASSERT_TRUE(Open(kWheel));
    EXPECT_TRUE(Find("**/PopupLuckyWheel/Second"));
}

// Goes through the ways to dismiss something that is not there: an empty popup list, an id that
// was not opened and a panel already closed. None may trace a close or raise the disappear count,
// which stays at 1 until the panel is opened and dismissed again.
TEST_F(GuiManagerTest, DismissingWhatIsNotOpenDoesNothing) {
    RegisterProbe(kWheel);
    Gui()->DismissTopPopup();
    Gui()->DismissPanelById(kWheel);  // never shown
    EXPECT_TRUE(PanelEvents("panel_close").empty());
    ProbePanel* wheel = Open(kWheel);
    wheel->Close();
    Gui()->Dismiss(wheel);  // in no list any more
    Gui()->DismissTopPopup();
    EXPECT_EQ(wheel->disappears, 1);
    ProbePanel* again = Open(kWheel);
    Gui()->DismissPanelById(kWheel);
    EXPECT_EQ(again->disappears, 2);
    EXPECT_FALSE(Gui()->IsOpen(kWheel));
}

// The main screen is reached through the function registered for it, not by opening the panel
// directly, so whatever a screen does in its own show also happens when going back. The counter
// proves that route.
TEST_F(GuiManagerTest, GoingBackClosesTheScreenAndShowsTheMainScreenThroughItsShow) {
    RegisterProbe(UiPanelType::MainScreen);
    RegisterProbe(UiPanelType::PlayScreen);
    int mainShows = 0;
    GUIManager::RegisterShow(UiPanelType::MainScreen, [&] {
        ++mainShows;
        Open(UiPanelType::MainScreen);
    });
    ProbePanel* play = Open(UiPanelType::PlayScreen);
    Gui()->GoBackLastScreen();
    EXPECT_EQ(play->disappears, 1);
    EXPECT_EQ(mainShows, 1);
    EXPECT_EQ(Ids(Gui()->ScreenStack()), std::vector<UiPanelType>{UiPanelType::MainScreen});
}

// The pointers are made-up addresses that serve as distinct values; they must not be dereferenced,
// so this relies on the function just comparing them. In the last case the element is not in the
// list, and the list comes back unchanged instead of gaining an entry.
TEST(GuiManagerStack, MakeElementToTopStackMovesOnlyThatEntry) {
    UIPanel* a = reinterpret_cast<UIPanel*>(0x10);
    UIPanel* b = reinterpret_cast<UIPanel*>(0x20);
    UIPanel* c = reinterpret_cast<UIPanel*>(0x30);
    using Stack = std::vector<UIPanel*>;
    EXPECT_EQ(GUIManager::MakeElementToTopStack(a, {a, b, c}), (Stack{b, c, a}));
    EXPECT_EQ(GUIManager::MakeElementToTopStack(b, {a, b, c}), (Stack{a, c, b}));
    EXPECT_EQ(GUIManager::MakeElementToTopStack(c, {a, b, c}), (Stack{a, b, c}));
    EXPECT_EQ(GUIManager::MakeElementToTopStack(c, {a, b}), (Stack{a, b}));
}

TEST_F(GuiManagerTest, TheLoadingOverlayCoversEverySceneLoad) {
    UILoading* loading = Gui()->loadingUi.get();
    ASSERT_TRUE(loading);
    Gui()->Init();
    EXPECT_FALSE(loading->root->activeSelf());
    // A value other than 0 is set first, so the 0 read after the dispatch has to come from the
    // overlay resetting its bar.
    loading->SetProgressImmediate(0.7f);
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    EXPECT_TRUE(loading->root->activeSelf());
    EXPECT_FLOAT_EQ(loading->progress(), 0.0f);
    Gui()->FinishLoading();
    EXPECT_FALSE(loading->root->activeSelf());
}

// The root canvas holds a reference to a camera that belongs to a scene, so it has to be renewed
// when another scene replaces that one. The test compares the canvas's camera with the current
// main camera before and after the change.
TEST_F(GuiManagerTest, AfterASceneLoadTheRootCanvasRendersWithTheNewMainCamera) {
    auto makeCamera = [](platform::Scene&) {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->AddComponent<platform::Camera>();
    };
    // The scenes registered in SetUp have no build function and so no camera; indices 2 and 3 are
    // registered again with one that creates it. `def` keeps its build function for the second
    // registration.
    platform::SceneDefinition def;
    def.buildIndex = 2;
    def.name = "Main";
    def.build = makeCamera;
    platform::SceneManager::Register(def);
    def.buildIndex = 3;
    def.name = "Gameplay";
    platform::SceneManager::Register(def);
    platform::SceneManager::LoadScene(2);
    Gui()->Init();
    platform::Camera* first = platform::Camera::main();
    ASSERT_TRUE(first);
    EXPECT_EQ(Gui()->root->worldCamera.get(), first);

    platform::SceneManager::LoadScene(3);
    // Sent by hand here: this event is the manager's cue to look up the main camera again.
    EventGlobalManager::Instance()->OnFinishLoadScene.Dispatch();
    platform::Camera* second = platform::Camera::main();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Gui()->root->worldCamera.get(), second);
}

// Hiding the interface must be purely visual: nothing is closed, so the open popup and the current
// screen are still reported, and showing it again brings both back without reopening them.
TEST_F(GuiManagerTest, HidingTheGuiStopsDrawingScreensAndPopupsButKeepsTheirState) {
    RegisterProbe(UiPanelType::MainScreen);
    RegisterProbe(kWheel);
    ProbePanel* home = Open(UiPanelType::MainScreen);
    ProbePanel* wheel = Open(kWheel);
    Gui()->HideGui();
    // A frame has to run before the drawn elements are inspected, both here and after ShowGui.
    Step();
    // A panel counts as drawn when at least one graphic in the interface's element list lies in
    // its subtree.
    auto drawn = [](UIPanel* p) {
        for (const auto& e : platform::UiSystem::Elements())
            if (e.graphic && e.graphic->gameObject()->transform()->IsChildOf(p->transform()))
                return true;
        return false;
    };
    EXPECT_FALSE(drawn(home));
    EXPECT_FALSE(drawn(wheel));
    EXPECT_TRUE(Gui()->IsOpen(kWheel));
    EXPECT_EQ(Gui()->GetCurrentScreen(), home);
    Gui()->ShowGui();
    Step();
    EXPECT_TRUE(drawn(home));
    EXPECT_TRUE(drawn(wheel));
}

}  // namespace
}  // namespace lt::testing
