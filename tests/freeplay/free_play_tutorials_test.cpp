// The free-play hints (drag a track, swipe a performer down, try the campaign), their attempts
// and what ends them, and the game-break ads they hold back.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "free_play_world.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/pause_button.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/track_button.hpp"
#include "home/popup_setting.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/moving_hand_tutorial.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt::testing {
namespace {

class FreePlayTutorialsTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        album = MakeAlbum();
    }
    bool Showing() { return Overlay()->IsShowingTut(); }
    std::string Text() { return Overlay()->tutorialText->text; }
    int TutorialLayer() { return Overlay()->rootCanvas->sortingLayerID; }
    void FillStage(int count) {
        for (int i = 0; i < count; ++i)
            Performer(i)->SetTrack(album->tracks[static_cast<std::size_t>(i)]);
    }
    std::unique_ptr<AlbumConfig> album;
};

TEST_F(FreePlayTutorialsTest, TheDragHintIsOfferedThreeTimesAndThenMarkedDone) {
    Play(*album);
    RunGameTime(0.4);
    EXPECT_FALSE(Showing());
    RunGameTime(0.2);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(), "Drag and drop");
    EXPECT_TRUE(controller->IsShowingTut());
    // The first free button and the first idle performer are lifted above the dimming.
    EXPECT_EQ(Performer(0)->sortingGroup->sortingLayerID, TutorialLayer());
    EXPECT_TRUE(Button(0)->canvas->overrideSorting);
    EXPECT_EQ(Button(0)->canvas->sortingLayerID, TutorialLayer());

    for (int attempt = 2; attempt <= 3; ++attempt) {
        PressTrack(attempt - 2);  // a track set anywhere ends the hint
        EXPECT_FALSE(Showing());
        EXPECT_FALSE(controller->IsShowingTut());
        RunGameTime(1.9);
        EXPECT_FALSE(Showing()) << attempt;
        RunGameTime(0.2);
        ASSERT_TRUE(Showing()) << attempt;
        EXPECT_EQ(Text(), "Drag and drop");
    }
    // Lifted: the first button still free and the first idle performer.
    EXPECT_EQ(Performer(2)->sortingGroup->sortingLayerID, TutorialLayer());
    EXPECT_TRUE(User().IsTutExecuted(TutId::Tut1));
    RunGameTime(5);
    EXPECT_TRUE(Showing());  // the last one stays until a track is set
    PressTrack(2);
    EXPECT_FALSE(Showing());
    EXPECT_NE(Performer(2)->sortingGroup->sortingLayerID, TutorialLayer());
}

TEST_F(FreePlayTutorialsTest, TheDragHintMovesAHandFromTheButtonToAboveThePerformer) {
    Play(*album);
    RunGameTime(0.6);
    ASSERT_TRUE(Showing());
    auto* hand = Overlay()->handContainer->GetComponentInChildren<MovingHandTutorial>();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->transform()->position(), Button(0)->transform()->position());
    // Fade in and a pause (0.7 s), then a one-second move: 1.75 s into its cycle the hand is at
    // its target (it was shown at 0.5 s).
    RunGameTime(1.65);
    const platform::Vec3 target = Performer(0)->transform()->position() + platform::Vec3{0, 2, 0};
    EXPECT_LT(platform::Vec3::Distance(hand->transform()->position(), target), 1e-3f);
}

struct NoDragHintCase {
    const char* name;
    bool lockEveryTrack;
    int performers;
};

class NoDragHintTest : public FreePlayTutorialsTest,
                       public ::testing::WithParamInterface<NoDragHintCase> {};

TEST_P(NoDragHintTest, TheHintIsNotShownAndTut1IsDoneAfterItsAttempts) {
    const NoDragHintCase& c = GetParam();
    if (c.lockEveryTrack) {
        for (auto& track : album->tracks) track.isLocked = true;
    }
    User().ExecuteTut(TutId::Tut2);  // filling the stage would show the swipe hint
    Play(*album, c.performers);
    if (!c.lockEveryTrack) FillStage(c.performers);
    bool everShown = false;
    for (int i = 0; i < 60; ++i) {
        RunGameTime(0.1);
        everShown = everShown || Showing();
    }
    EXPECT_FALSE(everShown);
    EXPECT_TRUE(User().IsTutExecuted(TutId::Tut1));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDragHintTest,
                         ::testing::Values(NoDragHintCase{"EveryTrackLocked", true, 7},
                                           NoDragHintCase{"NoIdlePerformer", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreePlayTutorialsTest,
       TheSwipeHintComesWhenTheLastIdlePerformerGetsATrackAndEndsWithAClear) {
    User().ExecuteTut(TutId::Tut1);
    Play(*album, 3);
    FillStage(2);
    EXPECT_FALSE(Showing());
    Performer(2)->SetTrack(album->tracks[2]);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(), "Drag down to clear");
    EXPECT_EQ(Performer(0)->sortingGroup->sortingLayerID, TutorialLayer());
    auto* hand = Overlay()->handContainer->GetComponentInChildren<MovingHandTutorial>();
    ASSERT_TRUE(hand);
    const platform::Vec3 at = Performer(0)->transform()->position();
    EXPECT_EQ(hand->transform()->position(), (at + platform::Vec3{0, 2, 0}));
    EXPECT_FALSE(User().IsTutExecuted(TutId::Tut2));

    SwipeDown(0);  // the lifted performer, as the hand shows
    EXPECT_FALSE(Performer(0)->Track());
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(User().IsTutExecuted(TutId::Tut2));
    EXPECT_FALSE(controller->IsShowingTut());
    // Done: filling the stage again shows nothing.
    Performer(0)->SetTrack(album->tracks[0]);
    EXPECT_FALSE(Showing());
}

TEST_F(FreePlayTutorialsTest, TheSwipeHintAlsoEndsWhenAnotherPerformerIsCleared) {
    User().ExecuteTut(TutId::Tut1);
    Play(*album, 3);
    FillStage(3);
    ASSERT_TRUE(Showing());
    Performer(2)->ClearTrack(true);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(User().IsTutExecuted(TutId::Tut2));
}

TEST_F(FreePlayTutorialsTest, FillingTheStageWhileTheDragHintShowsHandsTheOverlayToTheSwipeHint) {
    Play(*album, 2);
    PressTrack(0);  // before the first attempt
    ASSERT_TRUE(Performer(0)->Track());
    RunGameTime(0.6);
    ASSERT_TRUE(Showing());
    ASSERT_EQ(Text(), "Drag and drop");
    ASSERT_EQ(Button(1)->canvas->sortingLayerID, TutorialLayer());

    PressTrack(1);  // to the last idle performer, as the hint shows
    ASSERT_TRUE(Performer(1)->Track());
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(), "Drag down to clear");
    EXPECT_TRUE(controller->IsShowingTut());
    // The drag hint's lifted button went back; the swipe hint's performer is up.
    EXPECT_NE(Button(1)->canvas->sortingLayerID, TutorialLayer());
    EXPECT_EQ(Performer(0)->sortingGroup->sortingLayerID, TutorialLayer());
    RunGameTime(3);
    EXPECT_EQ(Text(), "Drag down to clear");  // no drag attempt over it

    SwipeDown(0);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(User().IsTutExecuted(TutId::Tut2));
    // The drag hint's next attempt follows once the swipe hint is gone.
    RunGameTime(2.1);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(), "Drag and drop");
}

// Where a canvas lands in the drawing order of the interface (units are sorted bottom to top).
std::ptrdiff_t DrawPosition(const platform::Canvas* canvas) {
    platform::Canvas::ForceUpdateCanvases();
    const auto& units = platform::UiSystem::Units();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].canvas.get() == canvas) return static_cast<std::ptrdiff_t>(i);
    ADD_FAILURE() << "canvas not drawn";
    return -1;
}

TEST_F(FreePlayTutorialsTest, SettingsOpenedWhileAHintShowsDrawOverTheHintAndLaterAsBuilt) {
    Play(*album);
    RunGameTime(0.6);
    ASSERT_TRUE(Showing());
    // The dimming lets the tap through to the settings button.
    Tap("**/PlayScreen/**/SettingButton");
    Step(30);
    ASSERT_TRUE(PopupSetting::Instance);
    platform::Canvas* popup = PopupSetting::Instance->root.get();
    const std::ptrdiff_t popupAt = DrawPosition(popup);
    EXPECT_GT(popupAt, DrawPosition(Button(0)->canvas.get()));  // the lifted button
    EXPECT_GT(popupAt, DrawPosition(Overlay()->tutorialText->canvas()));
    // Its own buttons take the taps: closing leaves the hint as it was.
    Tap("**/PopupSetting/**/CloseButton");
    Step(30);
    EXPECT_FALSE(PopupSetting::Instance);
    EXPECT_TRUE(Showing());

    PressTrack(0);  // ends the hint
    ASSERT_FALSE(Showing());
    Tap("**/PlayScreen/**/SettingButton");
    Step(30);
    ASSERT_TRUE(PopupSetting::Instance);
    // Back inside the popup layer, as the template built it.
    EXPECT_FALSE(popup->overrideSorting);
    EXPECT_NE(popup->sortingLayerID, TutorialLayer());
}

TEST_F(FreePlayTutorialsTest, TheIconDraggedAsTheDragHintAsksStaysInSightOverTheDimming) {
    Play(*album);
    RunGameTime(0.6);
    ASSERT_TRUE(Showing());
    const platform::Vec2 from = IconCentre(0);
    PointerDown(from);
    for (int i = 1; i <= 4; ++i) PointerMove(from + platform::Vec2{0, 40.0f * i});
    ASSERT_TRUE(Button(0)->dragItem->IsDragged());
    // The icon is in the air: it draws over the dimming and the button it was lifted with.
    const platform::Canvas* air = Button(0)->dragItem->GetComponentInParent<platform::Canvas>();
    ASSERT_TRUE(air);
    const std::ptrdiff_t airAt = DrawPosition(air);
    EXPECT_GT(airAt, DrawPosition(Overlay()->rootCanvas.get()));
    EXPECT_GT(airAt, DrawPosition(Button(0)->canvas.get()));
    PointerUp(from + platform::Vec2{0, 160});
}

TEST_F(FreePlayTutorialsTest, PausingWhileAHintShowsDimsTheHintAndWhatItLiftedWithTheScreen) {
    Play(*album);
    RunGameTime(0.6);
    ASSERT_TRUE(Showing());
    PauseButton* pause = Screen()->PauseButton();
    const int pauseLayer = pause->canvas->sortingLayerID;
    Tap("**/PlayScreen/**/PauseButton");
    ASSERT_TRUE(pause->IsPaused());
    auto* fade = pause->fade->GetComponent<platform::Canvas>();
    const std::ptrdiff_t fadeAt = DrawPosition(fade);
    EXPECT_GT(fadeAt, DrawPosition(Button(0)->canvas.get()));
    EXPECT_GT(fadeAt, DrawPosition(Overlay()->tutorialText->canvas()));
    EXPECT_GT(DrawPosition(pause->canvas.get()), fadeAt);
    // The lifted button is under the dimming now: pressing it places nothing.
    PressTrack(0);
    EXPECT_FALSE(Performer(0)->Track());

    Tap("**/PlayScreen/**/PauseButton");
    ASSERT_FALSE(pause->IsPaused());
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(fade->overrideSorting);
    EXPECT_FALSE(pause->canvas->overrideSorting);
    EXPECT_EQ(pause->canvas->sortingLayerID, pauseLayer);
}

struct CampaignHintCase {
    const char* name;
    bool tut2Done, campaignTutDone, enableCampaign, enableCampaignTut;
    bool shown;
};

class CampaignHintTest : public FreePlayTutorialsTest,
                         public ::testing::WithParamInterface<CampaignHintCase> {};

TEST_P(CampaignHintTest, ShownOnlyWhenEveryConditionHolds) {
    const CampaignHintCase& c = GetParam();
    User().ExecuteTut(TutId::Tut1);
    if (c.tut2Done) User().ExecuteTut(TutId::Tut2);
    if (c.campaignTutDone) User().ExecuteTut(TutId::CampaignTut0);
    RemoteConfigManager::Instance()->enableCampaign = c.enableCampaign;
    RemoteConfigManager::Instance()->enableCampaignTut = c.enableCampaignTut;
    Play(*album, 2);
    controller->TryExecuteCampaignTut0();
    EXPECT_EQ(Showing(), c.shown);
    if (!c.shown) return;
    EXPECT_EQ(Text(), "Click here to challenge");
    EXPECT_TRUE(controller->IsShowingTut());
    platform::Canvas* campaign = Screen()->CampaignButton();
    // One arrow, its tip on the campaign button's edge, over the button's middle.
    const auto& arrows = Overlay()->arrowContainer->children();
    ASSERT_EQ(arrows.size(), 1u);
    platform::RectTransform* button = campaign->rectTransform();
    const platform::Rect r = button->rect();
    const platform::Vec3 top = button->TransformPoint({r.center().x, r.yMax(), 0});
    const platform::Vec3 bottom = button->TransformPoint({r.center().x, r.yMin(), 0});
    Step();  // placed on the side with room once laid out
    const platform::Vec3 tip = arrows[0]->position();
    EXPECT_FLOAT_EQ(tip.x, top.x);
    EXPECT_TRUE(std::abs(tip.y - top.y) < 1e-3f || std::abs(tip.y - bottom.y) < 1e-3f) << tip.y;
    EXPECT_EQ(campaign->sortingLayerID, TutorialLayer());
    EXPECT_TRUE(campaign->overrideSorting);
    EXPECT_FALSE(User().IsTutExecuted(TutId::CampaignTut0));  // done only when a campaign opens
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, CampaignHintTest,
    ::testing::Values(CampaignHintCase{"AllHold", true, false, true, true, true},
                      CampaignHintCase{"BeforeTut2", false, false, true, true, false},
                      CampaignHintCase{"AlreadyDone", true, true, true, true, false},
                      CampaignHintCase{"CampaignOff", true, false, false, true, false},
                      CampaignHintCase{"CampaignTutOff", true, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreePlayTutorialsTest, TheCampaignHintWaitsForNoOtherHintAndGoesWhenASceneStartsLoading) {
    User().ExecuteTut(TutId::Tut1);
    Play(*album, 2);
    FillStage(2);  // the swipe hint
    ASSERT_TRUE(Showing());
    ASSERT_EQ(Text(), "Drag down to clear");
    User().ExecuteTut(TutId::Tut2);
    controller->TryExecuteCampaignTut0();
    EXPECT_EQ(Text(), "Drag down to clear");

    Performer(0)->ClearTrack(true);
    controller->TryExecuteCampaignTut0();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(), "Click here to challenge");
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    EXPECT_FALSE(Showing());
    // It has no hide of its own: no more hints or game-break ads in this scene.
    EXPECT_TRUE(controller->IsShowingTut());
}

TEST_F(FreePlayTutorialsTest, NoGameBreakAdIsTriedWhileAHintShows) {
    User().ExecuteTut(TutId::Tut1);
    AdManager::Instance()->delayFirstInter = 0;
    AdManager::Instance()->interCooldown = 5;
    Play(*album, 2);
    FillStage(2);  // the swipe hint
    ASSERT_TRUE(Showing());
    RunGameTime(8, 0.1);
    EXPECT_TRUE(AdLines("GameBreak").empty());
    Performer(0)->ClearTrack(true);
    RunGameTime(1.1, 0.1);
    auto lines = AdLines("GameBreak");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("countdown", false), true);
}

TEST_F(FreePlayTutorialsTest, AGameBreakAdPausesInRealTimeAndOffersTheCampaignHintAfterIt) {
    SkipHints();
    User().tutExecutedMap.erase(TutIdName(TutId::CampaignTut0));
    AdManager::Instance()->delayFirstInter = 0;
    AdManager::Instance()->interCooldown = 30;
    Play(*album);
    LoadAds();
    RunGameTime(29.5, 0.1);
    EXPECT_TRUE(AdLines("GameBreak").empty());  // the first attempt waits out the cooldown
    for (int i = 0; i < 20 && AdLines("GameBreak").empty(); ++i) Step(1, 0.05);
    ASSERT_EQ(AdLines("GameBreak").size(), 1u);
    ASSERT_EQ(AdLines("GameBreak", "countdown").size(), 1u);
    PauseButton* pause = Screen()->PauseButton();
    RunFor(2.4);
    EXPECT_FALSE(pause->IsPaused());
    RunFor(0.2);
    EXPECT_TRUE(pause->IsPaused());  // 2.5 s of real time after the request
    EXPECT_FALSE(Showing());
    RunFor(1.5);  // the countdown ran out, the ad started (and resumed the game)
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_TRUE(Showing());  // 4 s after the request
    EXPECT_EQ(Text(), "Click here to challenge");

    // Its arrow is on screen and points at the Challenge button, which sits at the top: there
    // is no room above it, so the arrow points up at it from below.
    Step(2);
    platform::Rect button, picture;
    ASSERT_TRUE(
        platform::UiSystem::ScreenRectOf(Screen()->CampaignButton()->rectTransform(), button));
    ASSERT_TRUE(platform::UiSystem::ScreenRectOf(
        dynamic_cast<platform::RectTransform*>(
            Find("**/TutorialOverlay/**/Arrow/Picture")->transform()),
        picture));
    EXPECT_GE(picture.yMin(), 0);
    EXPECT_LE(picture.yMax(), static_cast<float>(platform::Screen::height()));
    EXPECT_GE(picture.xMin(), 0);
    EXPECT_LE(picture.xMax(), static_cast<float>(platform::Screen::width()));
    // Under the button, centred on it, its tip at the button.
    EXPECT_NEAR(picture.center().x, button.center().x, button.width / 2);
    EXPECT_LT(picture.yMax(), button.center().y + 1);
    EXPECT_GT(picture.yMax(), button.yMin() - 40);
}

}  // namespace
}  // namespace lt::testing
