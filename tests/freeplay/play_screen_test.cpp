// The play screen's controls around the track buttons: the campaign switch follows the remote
// setting, the back key opens the settings with the home button, and the banner is asked for.
#include "freeplay/play_screen.hpp"

#include <gtest/gtest.h>

#include "free_play_world.hpp"
#include "freeplay/track_button.hpp"
#include "home/popup_setting.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "services/remote_config_manager.hpp"

namespace lt::testing {
namespace {

class PlayScreenTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        SkipHints();
        album = MakeAlbum();
    }
    void Key(platform::InputEvent::Type type) {
        platform::InputEvent e;
        e.type = type;
        e.key = platform::KeyCode::Escape;
        platform::Input::Enqueue(e);
        Step();
    }
    std::unique_ptr<AlbumConfig> album;
};

TEST_F(PlayScreenTest, TheCampaignButtonShowsExactlyWhileTheRemoteSettingIsOn) {
    for (bool on : {true, false}) {
        RemoteConfigManager::Instance()->enableCampaign = on;
        PlayScreen::Show();
        Step();
        EXPECT_EQ(Screen()->CampaignButton()->gameObject()->activeSelf(), on);
    }
}

TEST_F(PlayScreenTest, TheBackKeyOpensTheSettingsOnceWithTheHomeButton) {
    Play(*album);
    Key(platform::InputEvent::Type::KeyDown);
    Step(5);  // held
    ASSERT_TRUE(PopupSetting::Instance);
    EXPECT_TRUE(PopupSetting::Instance->homeButton->activeSelf());
    Key(platform::InputEvent::Type::KeyUp);
    EXPECT_EQ(PanelEvents("panel_open"), (std::vector<std::string>{"PlayScreen", "PopupSetting"}));
}

TEST_F(PlayScreenTest, TheSettingButtonOpensTheSettings) {
    Play(*album);
    Tap("**/PlayScreen/**/SettingButton");
    ASSERT_TRUE(PopupSetting::Instance);
    EXPECT_TRUE(PopupSetting::Instance->homeButton->activeSelf());
}

TEST_F(PlayScreenTest, ShowingTheScreenAsksForTheMediationBanner) {
    Play(*album);
    auto lines = Traced("ad");
    ASSERT_FALSE(lines.empty());
    bool banner = false;
    for (const auto& line : lines)
        if (line.value("step", "") == "requested" && line.value("network", "") == "Max")
            banner = true;
    EXPECT_TRUE(banner);
}

TEST_F(PlayScreenTest, ShowingTheScreenAgainOverAPlayingStageMarksItsTracksTaken) {
    Play(*album);
    PressTrack(0);
    PressTrack(1);
    ASSERT_EQ(Performer(1)->Track(), &album->tracks[1]);
    PlayScreen::Show();
    Step();
    EXPECT_TRUE(Button(0)->IsAssigned());
    EXPECT_TRUE(Button(1)->IsAssigned());
    EXPECT_FALSE(Button(2)->IsAssigned());
    // A taken track goes on no second performer.
    PressTrack(0);
    EXPECT_FALSE(Performer(2)->Track());
    // Cleared, it is free again.
    Performer(0)->ClearTrack(false);
    EXPECT_FALSE(Button(0)->IsAssigned());
    PressTrack(0);
    EXPECT_EQ(Performer(0)->Track(), &album->tracks[0]);
}

// The names along the row share one size, the one the longest name fits at.
TEST_F(PlayScreenTest, TheTrackNamesShareOneFontSize) {
    album->tracks[3].trackName = "An Extraordinarily Long Name For A Track";
    Play(*album);
    Step(2);
    std::vector<int> sizes;
    for (const auto& button : Screen()->TrackButtons()) {
        ASSERT_TRUE(button->trackName);
        sizes.push_back(button->trackName->BestFitSize());
    }
    ASSERT_FALSE(sizes.empty());
    for (int size : sizes) EXPECT_EQ(size, sizes.front());
    // Each would be larger on its own: the shared size is the long name's.
    platform::Text* shortName = Screen()->TrackButtons()[0]->trackName.get();
    const int shared = shortName->BestFitSize();
    shortName->resizeTextMaxSize = 100;
    EXPECT_GT(shortName->BestFitSize(), shared);
}

TEST_F(PlayScreenTest, ShowingTheScreenAgainRebuildsFreeButtons) {
    Play(*album);
    PlayScreen::Show();
    Step();
    ASSERT_EQ(Screen()->TrackButtons().size(), album->tracks.size());
    EXPECT_EQ(Screen()->TrackButtons()[0]->transform()->parent()->childCount(),
              static_cast<int>(album->tracks.size()));
}

}  // namespace
}  // namespace lt::testing
