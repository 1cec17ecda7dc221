// The main screen: which cards and buttons a player sees, the preview cycle on game time and
// how the first tap and a scene load end it, the stars, and the idle interstitial.
#include "home/main_screen.hpp"

#include <gtest/gtest.h>

#include "home/album_select_ui.hpp"
#include "home/popup_setting.hpp"
#include "home_world.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/object_path.hpp"
#include "platform/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

// The helpers look the screen up through MainScreen::Instance on each call, so they stay usable
// after a close: with no screen, Cards() and Previewing() come back empty.
class MainScreenTest : public HomeWorld {
protected:
    // The frame stepped here lets work left for the end of the frame finish, such as destroying
    // the cards of an earlier show. The result is null when no screen is up.
    MainScreen* Show() {
        MainScreen::Show();
        Step();
        return MainScreen::Instance.get();
    }
    std::vector<AlbumSelectUI*> Cards() {
        std::vector<AlbumSelectUI*> out;
        if (auto* screen = MainScreen::Instance.get())
            for (const auto& card : screen->AlbumSelectUIs()) out.push_back(card.get());
        return out;
    }
    // Indices of the cards that preview now.
    std::vector<int> Previewing() {
        // Returning all indices instead of the first lets a comparison with {2} also prove that no
        // other card previews.
        std::vector<int> out;
        auto cards = Cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->IsPreviewing()) out.push_back(static_cast<int>(i));
        return out;
    }
    bool Active(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
};

TEST_F(MainScreenTest, CardsAndButtonsFollowTheFirstRunAndTheNoAdsPeriod) {
    struct Case {
        const char* name;
        bool firstTimeOpen;
        bool noAdsRunning;
        bool settingButton;
        bool noAdsButton;
    };
    const Case cases[] = {
        {"first run", true, false, false, false},
        {"after the first album", false, false, true, true},
        {"during a no-ads period", false, true, true, false},
    };
    // With four albums or fewer the first run's limit of 4 would look the same as the full list.
    ASSERT_GT(Albums().size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User().isFirstTimeOpen = c.firstTimeOpen;
        // A default DateTime stands for no period running, while 180 seconds ahead keeps the
        // period open for the whole case.
        User().noAdsUntil =
            c.noAdsRunning ? platform::DateTime::Now().AddSeconds(180) : platform::DateTime();
        // The screen is not closed between cases, so the second and third show must rebuild the
        // cards and buttons of the one before.
        MainScreen* screen = Show();
        ASSERT_TRUE(screen);
        const std::size_t expected = c.firstTimeOpen ? 4 : Albums().size();
        EXPECT_EQ(Cards().size(), expected);
        EXPECT_EQ(static_cast<std::size_t>(screen->listAlbumContainer->childCount()), expected);
        // Addresses are compared: card i must point at entry i of Albums() itself, so both the
        // order and the absence of a copy are checked.
        for (std::size_t i = 0; i < Cards().size(); ++i)
            EXPECT_EQ(Cards()[i]->GetAlbumConfig(), &Albums()[i]);
        EXPECT_EQ(Active(screen->btnSetting), c.settingButton);
        EXPECT_EQ(Active(screen->btnNoAds), c.noAdsButton);
    }
}

TEST_F(MainScreenTest, ShowingAgainReplacesTheCardsAtOnce) {
    User().isFirstTimeOpen = false;
    MainScreen* screen = Show();
    ASSERT_TRUE(screen);
    auto first = Cards();
    MainScreen::Show();
    // Before the end of the frame, when the old cards are destroyed: the container holds only the
    // new ones.
    EXPECT_EQ(static_cast<std::size_t>(screen->listAlbumContainer->childCount()), Albums().size());
    Step();
    for (auto* card : Cards()) EXPECT_EQ(std::find(first.begin(), first.end(), card), first.end());
    EXPECT_EQ(Previewing(), std::vector<int>{0});
}

TEST_F(MainScreenTest, TheCardShowsTitleArtAndTheStarsItsBestScoreEarned) {
    const AlbumConfig& album = Albums()[0];
    const auto& campaign = album.campaignConfig;
    // Strict order is needed by the cases below: with thresholds of, say, 100 and 200, a best of
    // 199 earns one star, but with equal thresholds min2StarScore - 1 would fall short of the
    // first one too.
    ASSERT_LT(campaign.min1StarScore, campaign.min2StarScore);
    ASSERT_LT(campaign.min2StarScore, campaign.min3StarScore);
    struct Case {
        int best;
        int stars;
    };
    // An album whose first threshold is 0 grants a star with no score at all, so the first
    // expectation depends on the config.
    const Case cases[] = {{0, campaign.min1StarScore > 0 ? 0 : 1},
                          {campaign.min1StarScore, 1},
                          {campaign.min2StarScore - 1, 1},
                          {campaign.min2StarScore, 2},
                          {campaign.min3StarScore, 3},
                          {campaign.min3StarScore + 1000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        User().albumBestScoreMap[album.albumId] = c.best;
        Show();
        AlbumSelectUI* card = Cards().at(0);
        EXPECT_EQ(card->albumTitle->text, album.albumName + " - " + album.artistName);
        EXPECT_TRUE(card->albumIcon->sprite);
        EXPECT_TRUE(card->artistIcon->sprite);
        ASSERT_EQ(card->stars.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(card->stars[k]->sprite, k < c.stars ? card->starOn : card->starOff)
                << "star " << k + 1;
    }
}

TEST_F(MainScreenTest, PreviewsCycleEveryFiveSecondsOfGameTimeAndWrapToTheFirst) {
    EnablePreviewSounds();
    User().isFirstTimeOpen = true;
    // Taken before the show, at the same game time the cycle starts from. The loop measures from
    // here so that small overshoots do not add up.
    const double shownAt = platform::Time::time();
    Show();
    ASSERT_EQ(Cards().size(), 4u);
    EXPECT_EQ(Previewing(), std::vector<int>{0});
    std::vector<platform::EventInstance> sounds{Cards()[0]->PreviewSound()};
    EXPECT_TRUE(sounds[0].IsValid());

    int step = 0;
    // One more step than a full round: card 3 gives way to 0, and 1 follows again.
    for (int expected : {1, 2, 3, 0, 1}) {
        SCOPED_TRACE(expected);
        ++step;
        // Step 1 looks at 4.9 and 5.1 seconds, step 4 at 19.9 and 20.1, which pins each switch to
        // within a tenth of a second.
        RunUntilGameTime(shownAt + 5 * step - 0.1);
        EXPECT_NE(Previewing(), std::vector<int>{expected});
        RunUntilGameTime(shownAt + 5 * step + 0.1);
        EXPECT_EQ(Previewing(), std::vector<int>{expected});
        // The card that previewed before is silenced.
        EXPECT_FALSE(sounds.back().IsValid());
        sounds.push_back(Cards()[expected]->PreviewSound());
        EXPECT_TRUE(sounds.back().IsValid());
    }

    // Paused game time holds the cycle.
    platform::Time::SetTimeScale(0);
    // Twelve seconds would hold two switches if the cycle counted unscaled time.
    RunFor(12);
    platform::Time::SetTimeScale(1);
    EXPECT_EQ(Previewing(), std::vector<int>{1});
}

TEST_F(MainScreenTest, TheFirstPreviewTapStopsTheCycleForGoodAndTappingAgainSilences) {
    EnablePreviewSounds();
    Show();
    Tap("**/MainScreen/**/AlbumCard[2]/PreviewButton");
    EXPECT_EQ(Previewing(), std::vector<int>{2});
    EXPECT_FALSE(Cards()[0]->PreviewSound().IsValid());
    platform::EventInstance tapped = Cards()[2]->PreviewSound();
    EXPECT_TRUE(tapped.IsValid());

    // Long enough for two switches, had the tap only delayed the cycle.
    RunGameTime(12);
    EXPECT_EQ(Previewing(), std::vector<int>{2});

    Tap("**/MainScreen/**/AlbumCard[2]/PreviewButton");
    EXPECT_TRUE(Previewing().empty());
    EXPECT_FALSE(tapped.IsValid());
    RunGameTime(12);
    EXPECT_TRUE(Previewing().empty());

    // Another card's tap silences the one that plays.
    Tap("**/MainScreen/**/AlbumCard[1]/PreviewButton");
    Tap("**/MainScreen/**/AlbumCard[3]/PreviewButton");
    EXPECT_EQ(Previewing(), std::vector<int>{3});
}

TEST_F(MainScreenTest, APreviewingCardLooksLikeIt) {
    Show();
    AlbumSelectUI* on = Cards().at(0);
    AlbumSelectUI* off = Cards().at(1);
    for (const auto& object : on->previewing) EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(on->notPreviewing->activeSelf());
    for (const auto& object : off->previewing) EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(off->notPreviewing->activeSelf());
}

TEST_F(MainScreenTest, AStartingSceneLoadStopsEveryPreviewAndTheCycle) {
    EnablePreviewSounds();
    Show();
    platform::EventInstance playing = Cards()[0]->PreviewSound();
    ASSERT_TRUE(playing.IsValid());
    // Only the event is sent and no scene is loaded, so the screen stays up and the silence must
    // come from its reaction to the event, not from its destruction.
    Hub()->OnStartLoadScene.Dispatch();
    EXPECT_TRUE(Previewing().empty());
    EXPECT_FALSE(playing.IsValid());
    RunGameTime(11);
    EXPECT_TRUE(Previewing().empty());
}

TEST_F(MainScreenTest, TheIdleInterstitialIsAskedForEveryTwentySecondsOfGameTimeWhileShown) {
    StartAds();
    Show();
    // Shown again without being hidden: one timer, from the latest show.
    RunGameTime(3);
    Show();
    // This ends 22.9 seconds after the first show, so a timer left over from it would have asked
    // at 20 and been caught here.
    RunGameTime(19.9);
    EXPECT_TRUE(AdLines("MainScreenIdle").empty());
    RunGameTime(0.2);
    ASSERT_EQ(AdLines("MainScreenIdle").size(), 1u);
    // The fallback is the opposite of the expected value, so a missing field fails the check.
    EXPECT_EQ(AdLines("MainScreenIdle")[0].value("countdown", false), true);

    // Whatever the player does.
    Tap("**/MainScreen/**/AlbumCard[1]/PreviewButton");
    platform::Time::SetTimeScale(0);
    RunFor(30);
    platform::Time::SetTimeScale(1);
    EXPECT_EQ(AdLines("MainScreenIdle").size(), 1u);
    // At least 60.1 game seconds have now passed since the latest show, with requests due at 20,
    // 40 and 60, hence three; the 30 paused seconds add none.
    RunGameTime(40);
    EXPECT_EQ(AdLines("MainScreenIdle").size(), 3u);

    MainScreen::Instance->Close();
    RunGameTime(60);
    EXPECT_EQ(AdLines("MainScreenIdle").size(), 3u);
    EXPECT_FALSE(MainScreen::Instance);
}

TEST_F(MainScreenTest, TheNetworkBannerAndTheMediumRectangleAreUpWhileShown) {
    StartAds();
    Show();
    int bannerRequests = 0;
    for (const auto& line : Traced("ad"))
        if (line.value("kind", "") == "networkBanner" && line.value("step", "") == "requested")
            ++bannerRequests;
    EXPECT_EQ(bannerRequests, 1);
    EXPECT_TRUE(MRecVisible());
    MainScreen::Instance->Close();
    EXPECT_FALSE(MRecVisible());
}

TEST_F(MainScreenTest, ANoAdsPeriodBeginningWhileShownHidesTheNoAdsButtonAtOnce) {
    User().isFirstTimeOpen = false;
    MainScreen* screen = Show();
    ASSERT_TRUE(Active(screen->btnNoAds));
    // The end of the period is stored before the event goes out, so listeners already read the new
    // state. No frame is stepped before the check.
    User().noAdsUntil = platform::DateTime::Now().AddSeconds(180);
    Hub()->OnNoAdsGranted.Dispatch();
    EXPECT_FALSE(Active(screen->btnNoAds));
}

TEST_F(MainScreenTest, TheSettingsButtonOpensTheSettingsWithoutTheHomeButton) {
    User().isFirstTimeOpen = false;
    Show();
    Tap("**/MainScreen/**/SettingButton");
    Step(30);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupSetting));
    ASSERT_TRUE(PopupSetting::Instance);
    EXPECT_FALSE(PopupSetting::Instance->homeButton->activeInHierarchy());
}

}  // namespace
}  // namespace lt::testing
