// The play screen's controls around the track buttons: the campaign switch follows the remote
// setting, the back key opens the settings with the home button, and the banner is asked for.
#include "freeplay/play_screen.hpp"

#include <gtest/gtest.h>

#include "free_play_world.hpp"
#include "freeplay/track_button.hpp"
#include "home/popup_setting.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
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
