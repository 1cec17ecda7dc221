// Locked albums: free play and campaign from a card go through the "UnlockAlbum" rewarded ad,
// whose reward records the unlock and starts the album; without an ad nothing starts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "home/album_select_ui.hpp"
#include "home/main_screen.hpp"
#include "home/medium_rectangle_ad.hpp"
#include "home_world.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "platform/game_object.hpp"
#include "player/loading_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_notification.hpp"

namespace lt::testing {
namespace {

class AlbumUnlockTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        User().isFirstTimeOpen = false;
        // The first one: its card is on screen without scrolling.
        for (std::size_t i = 0; i < Albums().size() && lockedIndex < 0; ++i)
            if (Albums()[i].unlockWithAds) lockedIndex = static_cast<int>(i);
        ASSERT_GE(lockedIndex, 0) << "the generated content has no album unlocked by an ad";
    }
    AlbumSelectUI* LockedCard() {
        MainScreen::Show();
        // The medium rectangle sits over the middle of a landscape screen, on the card's buttons.
        MediumRectangleAd::Hide();
        Step();
        return MainScreen::Instance->AlbumSelectUIs()
            .at(static_cast<std::size_t>(lockedIndex))
            .get();
    }
    std::string CardPath(const std::string& button) {
        return "**/MainScreen/**/AlbumCard[" + std::to_string(lockedIndex) + "]/" + button;
    }
    const std::string& LockedId() {
        return Albums()[static_cast<std::size_t>(lockedIndex)].albumId;
    }
    bool UnlockRecorded() {
        const bool* v = User().albumUnlockedMap.Find(LockedId());
        return v && *v;
    }
    bool FreePlayStarted() { return gm->SelectAlbumCount() > 0; }
    bool CampaignStarted() { return User().IsTutExecuted(TutId::CampaignTut0); }

    int lockedIndex = -1;
};

// true: the card's free-play button, false: its campaign button.
class UnlockByAdTest : public AlbumUnlockTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnlockByAdTest, TheRewardOfTheUnlockAdRecordsTheUnlockAndStartsTheAlbum) {
    const bool freePlay = GetParam();
    StartAds();
    AlbumSelectUI* card = LockedCard();
    ASSERT_TRUE(card->IsLocked());
    EXPECT_TRUE(card->locked->activeSelf());
    EXPECT_FALSE(card->unlocked->activeSelf());

    Tap(CardPath(freePlay ? "PlayButton" : "CampaignButton"));
    EXPECT_EQ(AdLines("UnlockAlbum").size(), 1u);
    EXPECT_FALSE(UnlockRecorded());
    EXPECT_FALSE(FreePlayStarted() || CampaignStarted());

    std::string error;
    ASSERT_TRUE(platform::AdSimulation::Apply({{"action", "finish"}}, &error)) << error;
    Step(5);
    EXPECT_TRUE(UnlockRecorded());
    EXPECT_EQ(FreePlayStarted(), freePlay);
    EXPECT_EQ(CampaignStarted(), !freePlay);

    // Shown again, the card is unlocked.
    MainScreen::Instance->Close();
    Step();
    EXPECT_FALSE(LockedCard()->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnlockByAdTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FreePlay" : "Campaign"; });

TEST_F(AlbumUnlockTest, WithoutARewardedAdTheAlbumStaysLockedAndNothingStarts) {
    StartAds({{"rewarded", {{"fill", 0}}}});
    AlbumSelectUI* card = LockedCard();
    ASSERT_TRUE(card->IsLocked());
    Tap(CardPath("PlayButton"));
    EXPECT_FALSE(card->PlayCampaign());
    Step(5);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNotification));
    EXPECT_EQ(AdLines("UnlockAlbum", "refused").size(), 2u);
    EXPECT_FALSE(UnlockRecorded());
    EXPECT_FALSE(FreePlayStarted() || CampaignStarted());
}

TEST_F(AlbumUnlockTest,
       WithRewardedAdsOffALockedCardPlaysAtOnceAndOnlyTheCampaignRecordsTheUnlock) {
    StartAds();
    AlbumSelectUI* card = LockedCard();
    ASSERT_TRUE(card->IsLocked());
    RemoteConfigManager::Instance()->shouldShowAds = false;

    card->PlayAlbum();
    EXPECT_TRUE(FreePlayStarted());
    EXPECT_FALSE(UnlockRecorded());
    EXPECT_TRUE(AdLines("UnlockAlbum").empty());

    // The campaign is asked for once the free-play load has ended (a second load beside a
    // running one is refused).
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (LoadingManager::Instance()->IsLoading() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    EXPECT_FALSE(card->PlayCampaign());
    EXPECT_TRUE(UnlockRecorded());
    EXPECT_TRUE(CampaignStarted());
}

TEST_F(AlbumUnlockTest, AnUnlockedCardStartsItsAlbumWithoutAnAd) {
    StartAds();
    User().albumUnlockedMap[LockedId()] = true;
    AlbumSelectUI* card = LockedCard();
    EXPECT_FALSE(card->IsLocked());
    EXPECT_FALSE(card->locked->activeSelf());
    EXPECT_TRUE(card->PlayCampaign());
    EXPECT_TRUE(CampaignStarted());
    EXPECT_TRUE(AdLines("UnlockAlbum").empty());
}

}  // namespace
}  // namespace lt::testing
