// Every screen and popup of the game with every ad loaded: no ad surface meets another or covers
// a control (tests/support/ad_layout_check.hpp), on the landscape screen the game runs on.
#include "ads/ad_layout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads/popup_inter_ads_notif.hpp"
#include "ads/popup_no_ads.hpp"
#include "app/application.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "campaign/popup_campaign_revive.hpp"
#include "content/config_manager.hpp"
#include "freeplay/pause_button.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/track_button.hpp"
#include "home/popup_setting.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/engine.hpp"
#include "platform/object_path.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene_manager.hpp"
#include "player/game_manager.hpp"
#include "rewards/popup_chest_room.hpp"
#include "rewards/popup_daily_reward.hpp"
#include "rewards/popup_leaderboard.hpp"
#include "rewards/popup_lucky_wheel.hpp"
#include "rewards/popup_online_reward.hpp"
#include "rewards/reward_bank.hpp"
#include "support/ad_layout_check.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_no_internet.hpp"
#include "ui/popup_notification.hpp"

namespace lt::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

void Frame() {
    if (platform::SceneManager::IsLoadingInBackground())
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    platform::Engine::Step(kFrame);
}

void RunFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Frame();
}

bool StepUntil(const char* scene, UiPanelType panel) {
    for (int i = 0; i < 3600; ++i) {
        platform::Scene* active = platform::SceneManager::GetActiveScene();
        if (active->isLoaded() && active->name() == scene &&
            !platform::SceneManager::IsLoadingInBackground() && GUIManager::Exists() &&
            GUIManager::Instance()->IsOpen(panel))
            return true;
        Frame();
    }
    return false;
}

// Steps until `done` holds (at most a minute of game time).
template <class Done>
bool StepUntil(Done done) {
    for (int i = 0; i < 3600 && !done(); ++i) Frame();
    return done();
}

// A tap on one of the home screen's reward buttons: the button must be on screen.
template <class Button>
void TapHomeButton(const std::string& name) {
    platform::GameObject* go = platform::ObjectPath::Find("**/RewardButtons/" + name);
    ASSERT_TRUE(go && go->activeInHierarchy()) << name << " on the home screen";
    Button* button = go->GetComponent<Button>();
    ASSERT_TRUE(button) << name;
    button->OpenPopup();
}

void CloseTopPopup() {
    if (UIPanel* popup = GUIManager::Instance()->GetTopPopup()) popup->Close();
    RunFor(1.0);
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

class AdLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::Engine::Reset();
        work =
            std::filesystem::temp_directory_path() / ("lt-ad-layout-" + std::to_string(::getpid()));
        std::filesystem::create_directories(work);
        // Every ad that stays on screen fills quickly; no full-screen ad comes in the way of the
        // walk (no app-open ad here, and no interstitial, below).
        std::ofstream(work / "settings.json")
            << R"({"ads":{"sim":{"fill":1,"latencyMs":50,"initLatencyMs":50,)"
               R"("appOpen":{"fill":0},"networkAppOpen":{"fill":0}}}})";
        std::vector<std::string> args = {"looptroupe", "--headless",
                                         "--data-dir", (work / "data").string(),
                                         "--settings", (work / "settings.json").string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        started = !app::StartApplication(static_cast<int>(argv.size()), argv.data());
    }
    static void TearDownTestSuite() {
        if (started) app::StopApplication();
        std::filesystem::remove_all(work);
    }
    static inline std::filesystem::path work;
    static inline bool started = false;
};

TEST_F(AdLayoutTest, NoAdMeetsAnotherOrCoversAControlOnAnyScreen) {
    ASSERT_TRUE(started);
    ASSERT_GT(platform::Screen::width(), platform::Screen::height()) << "a landscape screen";
    ASSERT_TRUE(StepUntil("Main", UiPanelType::MainScreen));
    AdManager::Instance()->sharedFirstInterDelay = 1e9;
    std::vector<std::string> faults;
    auto check = [&](const std::string& where) {
        // Over a full-screen ad or a countdown the check would see nothing of the screen.
        EXPECT_EQ(platform::HouseAdView::Current(), nullptr) << where;
        EXPECT_FALSE(PopupInterAdsNotif::Instance) << where;
        auto f = AdLayoutFaults(where);
        faults.insert(faults.end(), f.begin(), f.end());
        return VisibleAdSurfaces().size();
    };

    // The first home screen: the collapsible banner opens expanded over its strip, and the
    // medium rectangle waits for it.
    RunFor(1.5);
    AdmobManager* network = AdmobManager::Instance();
    ASSERT_TRUE(network && network->IsBannerLoaded());
    EXPECT_TRUE(network->IsBannerExpanded());
    EXPECT_GE(check("home, first run, banner expanded"), 2u);
    // It collapses by itself; then the rectangle comes.
    RunFor(platform::HouseBannerView::kAutoCollapseSeconds + 0.5);
    EXPECT_FALSE(network->IsBannerExpanded());
    EXPECT_GE(check("home, first run"), 2u) << "the strip and the medium rectangle";

    // The player has been here before: every button of the home screen.
    for (TutId tut : {TutId::Tut1, TutId::Tut2, TutId::CampaignTut0})
        GameManager::Instance()->data.user.ExecuteTut(tut);
    const AlbumConfig& album = ConfigManager::Instance()->Database()->Albums().albumConfigs.front();
    GameManager::Instance()->PlayAlbum(album);
    ASSERT_TRUE(StepUntil("Gameplay", UiPanelType::PlayScreen));
    RunFor(1.0);
    EXPECT_GE(check("free play, empty stage"), 1u) << "the bottom banner";
    for (const auto& button : PlayScreen::Instance()->TrackButtons())
        if (button) button->TryAssignToIdleCharacter();
    RunFor(2.0);
    check("free play, every performer playing");
    PopupSetting::Show(true);
    RunFor(1.0);
    EXPECT_GE(check("free play, settings"), 2u);
    CloseTopPopup();
    PlayScreen::Instance()->PauseButton()->Pause();
    RunFor(0.5);
    check("free play, paused");
    PlayScreen::Instance()->PauseButton()->Unpause();

    GameManager::Instance()->LoadHome();
    ASSERT_TRUE(StepUntil("Main", UiPanelType::MainScreen));
    RunFor(1.5);
    // A popup that opens over the expanded banner closes it at once: it would hide the popup.
    PopupNoAds::Show();
    RunFor(0.2);
    EXPECT_FALSE(network->IsBannerExpanded());
    check("home, no-ads popup");
    CloseTopPopup();
    RunFor(platform::HouseBannerView::kAutoCollapseSeconds);
    EXPECT_GE(check("home"), 2u);
    PopupSetting::Show(false);
    RunFor(1.0);
    EXPECT_GE(check("home, settings"), 2u);
    CloseTopPopup();
    // The framework's and the ad layer's own popups over the home screen.
    PopupNoInternet::Show();
    RunFor(1.0);
    check("home, no-internet popup");
    CloseTopPopup();
    PopupNotification::Show("No reward video available! Try again later.", 3);
    RunFor(0.5);
    check("home, notification");
    RunFor(3.0);

    // The reward popups, opened from the home screen's row of reward buttons (the offline gift
    // has none: it greets a returning player). Three keys, or the chest room stays shut.
    RewardBank::AddKeys(PopupChestRoom::kKeysToOpen);
    struct RewardCase {
        const char* where;
        UiPanelType panel;
        std::function<void()> open;
    };
    const RewardCase rewards[] = {
        {"home, daily reward", UiPanelType::PopupDailyReward,
         [] { TapHomeButton<DailyRewardButton>("DailyRewardButton"); }},
        {"home, lucky wheel", UiPanelType::PopupLuckyWheel,
         [] { TapHomeButton<LuckyWheelButton>("LuckyWheelButton"); }},
        {"home, online gift", UiPanelType::PopupOnlineReward,
         [] { TapHomeButton<OnlineRewardButton>("OnlineRewardButton"); }},
        {"home, chest room", UiPanelType::PopupChestRoom,
         [] { TapHomeButton<ChestRoomButton>("ChestRoomButton"); }},
        {"home, leaderboard", UiPanelType::PopupLeaderboard,
         [] { TapHomeButton<LeaderboardButton>("LeaderboardButton"); }},
        {"home, offline gift", UiPanelType::PopupOfflineReward, [] { PopupOfflineReward::Show(); }},
    };
    for (const RewardCase& c : rewards) {
        c.open();
        RunFor(1.0);
        EXPECT_TRUE(GUIManager::Instance()->IsOpen(c.panel)) << c.where;
        EXPECT_GE(check(c.where), 1u) << c.where << ": the bottom banner";
        CloseTopPopup();
    }
    EXPECT_GE(check("home, the reward popups closed"), 2u) << "the rectangle is back";

    // The campaign: its screen, its settings, the revive offered after a Miss and both results.
    for (TutId tut : {TutId::CampaignTut1, TutId::CampaignTut2})
        GameManager::Instance()->data.user.ExecuteTut(tut);
    GameManager::Instance()->PlayAlbumCampaign(album);
    ASSERT_TRUE(StepUntil("Campaign", UiPanelType::CampaignPlayScreen));
    RunFor(1.0);
    CampaignPlayScreen* campaign = CampaignPlayScreen::Instance();
    ASSERT_TRUE(campaign);
    EXPECT_GE(check("campaign, before the start"), 1u) << "the bottom banner";
    campaign->ShowSetting();
    RunFor(1.0);
    EXPECT_TRUE(CampaignPlayScreen::IsSettingOpen());
    EXPECT_GE(check("campaign, settings"), 1u);
    CloseTopPopup();
    for (const auto& button : campaign->TrackButtons())
        if (button && button->IsStartButton()) button->OnClick();
    // No tap comes: the next button waits and misses, and the revive is offered.
    ASSERT_TRUE(StepUntil([] { return PopupCampaignRevive::Instance.get() != nullptr; }));
    RunFor(0.5);
    EXPECT_GE(check("campaign, revive"), 1u);
    ASSERT_TRUE(StepUntil([] { return PopupCampaignComplete::Instance.get() != nullptr; }));
    RunFor(PopupCampaignComplete::kCountTime + 0.5);
    EXPECT_FALSE(PopupCampaignComplete::Instance->IsWon());
    EXPECT_GE(check("campaign, lost"), 1u);
    CloseTopPopup();
    PopupCampaignComplete::Show(true, 1000);
    RunFor(PopupCampaignComplete::kCountTime + 0.5);
    ASSERT_TRUE(PopupCampaignComplete::Instance);
    EXPECT_TRUE(PopupCampaignComplete::Instance->IsWon());
    EXPECT_GE(check("campaign, won"), 1u);
    // A won run's way home passes through the leaderboard with the run's points.
    PopupCampaignComplete::Instance->Home();
    RunFor(1.0);
    ASSERT_TRUE(PopupLeaderboard::Instance);
    EXPECT_GE(check("campaign, won, leaderboard"), 1u);
    PopupLeaderboard::Instance->Close();
    ASSERT_TRUE(StepUntil("Main", UiPanelType::MainScreen));
    RunFor(platform::HouseBannerView::kAutoCollapseSeconds + 1.5);
    EXPECT_GE(check("home, back from the campaign"), 2u);

    EXPECT_TRUE(faults.empty()) << Join(faults);

    // The check sees a fault where there is one: a second rectangle put over the second album
    // card's play button and over the first rectangle.
    platform::MediationSdk::CreateMRec("misplaced", 300, 300);
    platform::MediationSdk::ShowMRec("misplaced");
    RunFor(1.0);
    const std::string found = Join(AdLayoutFaults("misplaced"));
    EXPECT_NE(found.find("is covered by AdMRec"), std::string::npos) << found;
    EXPECT_NE(found.find("overlaps"), std::string::npos) << found;
    platform::MediationSdk::DestroyMRec("misplaced");
}

// The medium rectangle's landscape place: centred, its bottom at 85 % of the height but never in
// the bottom banner's slot; portrait keeps the plain formula.
TEST(AdLayout, TheMediumRectangleKeepsOutOfTheBannerSlot) {
    struct Case {
        float w, h, x, y;
    };
    for (Case c : {Case{360, 640, 30, 294},     // portrait 1080x1920 at density 3
                   Case{1280, 720, 490, 362},   // landscape: 85 % lands above the slot
                   Case{1280, 560, 490, 220}})  // short landscape: the slot decides
    {
        platform::Vec2 p = AdLayout::MRecPoint(c.w, c.h);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.w << "x" << c.h;
        EXPECT_LE(p.y + AdLayout::kMRecHeight, c.h - AdLayout::kBannerSlot);
    }
}

}  // namespace
}  // namespace lt::testing
