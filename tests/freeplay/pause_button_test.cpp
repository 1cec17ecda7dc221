// The pause button freezes the game (time scale 0, the clock, the performers' sounds) and
// offers the "Unpause" interstitial at once when the player resumes.
#include "freeplay/pause_button.hpp"

#include <gtest/gtest.h>

#include "foundation/event_global_manager.hpp"
#include "free_play_world.hpp"
#include "freeplay/play_screen.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace lt::testing {
namespace {

class PauseButtonTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        SkipHints();
        album = MakeAlbum();
        Play(*album);
        pause = Screen()->PauseButton();
        EventGlobalManager::Instance()->OnGamePause.AddListener(
            this, 1, [this](bool p) { pauses.push_back(p); });
    }
    void TearDown() override {
        EventGlobalManager::Instance()->OnGamePause.RemoveListener(this, 1);
        FreePlayWorld::TearDown();
    }
    std::unique_ptr<AlbumConfig> album;
    PauseButton* pause = nullptr;
    std::vector<bool> pauses;
};

TEST_F(PauseButtonTest, TheButtonPausesEverythingAndResumesInPhase) {
    Performer(0)->SetTrack(album->tracks[0]);
    RunGameTime(1.1);
    ASSERT_EQ(beats, (std::vector<int>{1, 2, 3}));
    EXPECT_GT(pause->progress->fillAmount, 0.0f);

    Tap("**/PlayScreen/**/PauseButton");
    const float progress = pause->progress->fillAmount;
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_FALSE(pause->pause->activeSelf());
    EXPECT_TRUE(pause->play->activeSelf());
    EXPECT_TRUE(pause->fade->activeSelf());
    EXPECT_TRUE(pause->canvas->overrideSorting);  // above the dimming

    const double frozenAt = platform::Time::time();
    RunFor(3);
    EXPECT_EQ(platform::Time::time(), frozenAt);
    EXPECT_EQ(beats.size(), 3u);
    EXPECT_FLOAT_EQ(pause->progress->fillAmount, progress);

    Tap("**/PlayScreen/**/PauseButton");  // the button sits above the dimming
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pause->pause->activeSelf());
    EXPECT_FALSE(pause->fade->activeSelf());
    EXPECT_FALSE(pause->canvas->overrideSorting);
    // The beat that was due goes on from where it stood.
    RunGameTime(0.45);
    EXPECT_EQ(beats, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PauseButtonTest, ResumingAsksForTheUnpauseInterstitialWithoutTheNotice) {
    pause->TogglePause();
    EXPECT_TRUE(AdLines("Unpause").empty());
    pause->TogglePause();
    auto lines = AdLines("Unpause");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("countdown", true), false);
    EXPECT_EQ(lines[0].value("kind", ""), "interstitial");
}

TEST_F(PauseButtonTest, PauseAndUnpauseFromCodeAreIdempotentAndOfferNoAd) {
    pause->Pause();
    pause->Pause();
    EXPECT_EQ(pauses, std::vector<bool>{true});
    pause->Unpause();
    pause->Unpause();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(AdLines("Unpause").empty());
}

TEST_F(PauseButtonTest, LeavingTheSceneWhilePausedResumesTime) {
    pause->Pause();
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(AdLines("Unpause").empty());
}

}  // namespace
}  // namespace lt::testing
