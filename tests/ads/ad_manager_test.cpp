// The placement facade: permissions, the interstitial delay and cooldown on game time, the
// countdown in front of an interstitial, rewarded ads and their fallbacks, banner sources.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/admob_manager.hpp"
#include "ads/popup_inter_ads_notif.hpp"
#include "ads_world.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/date_time.hpp"
#include "platform/services/service_control.hpp"
#include "platform/time.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::HouseAdView;
using platform::MediationSdk;

class AdManagerTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        // The first-start app-open phase is over (these tests are about the other ads).
        MaxMediationController::showedFirstOpenAd = true;
        StartAds();
        ASSERT_TRUE(ads->IsInterstitialAdReady());
        ASSERT_TRUE(ads->IsRewardAdReady());
    }
    bool GameBreak() { return ads->TryShowInterstitialAd("GameBreak", false); }
    // Takes the interstitial shown by a request off the screen and lets the next one load.
    void Dismiss() {
        Step();
        ASSERT_TRUE(WatchAndClose());
        Step(2);
    }
};

TEST_F(AdManagerTest, FirstInterstitialNeedsStrictlyMoreThanTheDelayOfPlayingTime) {
    AdvanceGameTimeTo(10);
    // Paused at time scale 0 for a long while: the delay counts game time only.
    platform::Time::SetTimeScale(0);
    RunFor(40);
    platform::Time::SetTimeScale(1);
    EXPECT_NEAR(platform::Time::time(), 10, 1e-6);

    AdvanceGameTimeTo(30);
    EXPECT_FALSE(GameBreak());
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    AdvanceGameTimeTo(30.1);
    EXPECT_TRUE(GameBreak());
    Step();
    EXPECT_NE(HouseAdView::Current(), nullptr);
}

TEST_F(AdManagerTest, CooldownRefusesAnAttemptThirtySecondsLaterAndAllowsOneAtThirtyPointOne) {
    struct Case {
        double gap;
        bool allowed;
    };
    for (Case c : {Case{30.0, false}, Case{30.1, true}}) {
        SCOPED_TRACE(c.gap);
        // Whole seconds: the facade keeps its times as 32-bit floats.
        double first = std::ceil(platform::Time::time()) + 31;
        AdvanceGameTimeTo(first);
        ASSERT_TRUE(GameBreak());
        Dismiss();
        AdvanceGameTimeTo(first + c.gap);
        EXPECT_EQ(GameBreak(), c.allowed);
        if (c.allowed) Dismiss();
    }
}

TEST_F(AdManagerTest, AnAttemptWithNothingLoadedStillRestartsTheCooldown) {
    // Nothing more can load: the one loaded is used up and the reloads fail.
    Sim({{"interstitial", {{"fill", 0}}}});
    ASSERT_TRUE(ads->ShowInterstitialAd("Unpause", false));
    Dismiss();
    ASSERT_FALSE(ads->IsInterstitialAdReady());

    AdvanceGameTimeTo(31);
    EXPECT_FALSE(GameBreak());
    Step();
    EXPECT_EQ(AnalyticsEvents("monetize_novideo_inter"), 1);

    // One becomes available soon after.
    Sim({{"interstitial", {{"fill", 1}}}});
    MediationSdk::LoadInterstitial(kInterId);
    Step(2);
    ASSERT_TRUE(ads->IsInterstitialAdReady());
    // The cooldown runs from the refused attempt at 31 s.
    AdvanceGameTimeTo(61);
    EXPECT_FALSE(GameBreak());
    AdvanceGameTimeTo(61.1);
    EXPECT_TRUE(GameBreak());
}

TEST_F(AdManagerTest, UnpauseIsNotHeldBackByTheCooldownAndDoesNotRestartIt) {
    AdvanceGameTimeTo(31);
    ASSERT_TRUE(GameBreak());
    Dismiss();
    AdvanceGameTimeTo(40);
    EXPECT_TRUE(ads->ShowInterstitialAd("Unpause", false));
    Dismiss();
    // 30.1 s after the game break, 21 s after the unpause one.
    AdvanceGameTimeTo(61.1);
    EXPECT_TRUE(GameBreak());
}

TEST_F(AdManagerTest, NoAdsPeriodRefusesInterstitialsAndBannersButRewardedAdsPlayAndPay) {
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(180);
    AdvanceGameTimeTo(31);
    EXPECT_FALSE(GameBreak());
    EXPECT_FALSE(ads->ShowInterstitialAd("SelectAlbum", false));
    EXPECT_FALSE(ads->ShowBanner(AdsNetwork::Max));
    EXPECT_FALSE(ads->ShowBanner(AdsNetwork::Admob));
    EXPECT_EQ(ads->GetBannerHeight(), 0);

    int rewards = 0;
    EXPECT_TRUE(ads->ShowRewardedAds("UnlockTrack", [&] { ++rewards; }));
    Step();
    ASSERT_TRUE(WatchAndClose());
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, WithAdsSwitchedOffRemotelyEveryRewardedPlacementRewardsAtOnce) {
    RemoteConfigManager::Instance()->shouldShowAds = false;
    for (const char* placement :
         {"UnlockAlbum", "UnlockTrack", "ContinueCampaign", "SkipDailyRewardDay",
          "SpinLuckyWheelAds", "ClaimOfflineRewardAds", "ClaimOnlineGiftAds", "UpRankToNextTier",
          "TryNoAds"}) {
        SCOPED_TRACE(placement);
        int rewards = 0;
        EXPECT_FALSE(ads->ShowRewardedAds(placement, [&] { ++rewards; }));
        EXPECT_EQ(rewards, 1);
    }
    Step();
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    EXPECT_FALSE(ads->ShowInterstitialAd("Unpause", false));
}

TEST_F(AdManagerTest, WithoutARewardedAdThePlayerIsToldWhyAndNothingIsPaid) {
    Sim({{"rewarded", {{"fill", 0}}}});
    int rewards = 0;
    ASSERT_TRUE(ads->ShowRewardedAds("UnlockAlbum", [&] { ++rewards; }));
    Dismiss();                                 // the one loaded is used up; reloads fail from now
    RunFor(AdManager::kFullscreenGapSeconds);  // no full-screen ad right after another closed

    EXPECT_FALSE(ads->ShowRewardedAds("UnlockAlbum", [&] { ++rewards; }));
    Step();
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNotification));
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
    auto* message = Find("**/PopupNotification/**/Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetComponent<platform::Text>()->text,
              "No reward video available! Try again later.");
    RunFor(3.5);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNotification));

    platform::ServiceControl::SetNetworkAvailable(false);
    EXPECT_FALSE(ads->ShowRewardedAds("UnlockAlbum", [&] { ++rewards; }));
    Step();
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNotification));

    EXPECT_EQ(rewards, 1);  // only the ad that was watched
    EXPECT_EQ(AnalyticsEvents("monetize_novideo_rewarded"), 2);
}

TEST_F(AdManagerTest, BannerSources) {
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    Step();
    EXPECT_TRUE(MediationSdk::IsBannerVisible(kBannerId));
    EXPECT_GT(ads->GetBannerHeight(), 0);

    // Another source hides what was up, and IronSource has no banner here.
    EXPECT_FALSE(ads->ShowBanner(AdsNetwork::IronSource));
    EXPECT_FALSE(MediationSdk::IsBannerVisible(kBannerId));

    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Admob));
    Step(2);
    EXPECT_TRUE(AdmobManager::Instance()->IsBannerLoaded());
    // The height stays the mediation banner's, whichever source shows.
    EXPECT_GT(ads->GetBannerHeight(), 0);
    ads->HideBanner();
    EXPECT_FALSE(AdmobManager::Instance()->IsBannerLoaded());
    EXPECT_EQ(AdmobManager::Instance()->BannerViewForTests(), nullptr);

    // A no-ads grant takes the banner down at once.
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    EventGlobalManager::Instance()->OnNoAdsGranted.Dispatch();
    EXPECT_FALSE(MediationSdk::IsBannerVisible(kBannerId));
}

TEST_F(AdManagerTest, PlacementPrefixes) {
    struct Case {
        const char* input;
        const char* inter;
        const char* reward;
    };
    for (Case c : {Case{"GameBreak", "Inter_GameBreak", "Reward_GameBreak"},
                   Case{"Inter_GameBreak", "Inter_GameBreak", "Reward_Inter_GameBreak"},
                   Case{"Reward_UnlockTrack", "Inter_Reward_UnlockTrack", "Reward_UnlockTrack"},
                   Case{"", "Inter_", "Reward_"}}) {
        EXPECT_EQ(AdManager::VerifyInterAdPlacement(c.input), c.inter);
        EXPECT_EQ(AdManager::VerifyRewardAdPlacement(c.input), c.reward);
        EXPECT_EQ(AdManager::VerifyInterAdPlacement(AdManager::VerifyInterAdPlacement(c.input)),
                  c.inter);
    }
    // The facade hands placements on as given.
    ASSERT_TRUE(ads->ShowInterstitialAd("GameBreak", false));
    Step();
    bool found = false;
    for (const auto& line : Traced("ad"))
        if (line.value("step", "") == "shown") found = line.value("placement", "") == "GameBreak";
    EXPECT_TRUE(found);
}

TEST_F(AdManagerTest, TheCountdownShowsFourNumbersOnRealTimeThenStartsTheAd) {
    platform::Time::SetTimeScale(0);
    double gameTime = platform::Time::time();
    int started = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd("MainScreenIdle", true, [&] { ++started; }));
    Step();
    ASSERT_TRUE(Gui()->IsOpen(UiPanelType::PopupInterAdsNotif));
    std::vector<std::string> seen;
    double opened = platform::Time::unscaledTime();
    while (Gui()->IsOpen(UiPanelType::PopupInterAdsNotif) &&
           platform::Time::unscaledTime() - opened < 6) {
        auto* popup = PopupInterAdsNotif::Instance.get();
        if (popup && popup->timer && (seen.empty() || seen.back() != popup->timer->text))
            seen.push_back(popup->timer->text);
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Ads will start in 3s", "Ads will start in 2s",
                                              "Ads will start in 1s", "Ads will start in 0s"}));
    EXPECT_NEAR(platform::Time::unscaledTime() - opened, 4.0, 0.05);
    EXPECT_GE(started, 1);
    Step();
    EXPECT_NE(HouseAdView::Current(), nullptr);
    EXPECT_EQ(platform::Time::time(), gameTime);

    // Closed before its end: no ad.
    ASSERT_TRUE(WatchAndClose());
    RunFor(AdManager::kFullscreenGapSeconds + 0.05);
    ASSERT_TRUE(ads->ShowInterstitialAd("MainScreenIdle", true));
    RunFor(1.5);
    PopupInterAdsNotif::Instance.get()->Close();
    RunFor(4);
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
}

TEST_F(AdManagerTest, ACountdownEndingOverAnotherFullScreenAdShowsNothingAndRunsNoCallbacks) {
    int interStarted = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd("MainScreenIdle", true, [&] { ++interStarted; }, {}));
    Step();
    ASSERT_TRUE(Gui()->IsOpen(UiPanelType::PopupInterAdsNotif));
    // The facade refuses a second full-screen ad while the countdown is up...
    EXPECT_FALSE(ads->ShowRewardedAds("Reward_Test", {}, {}, {}));
    // ...but the network may still put one up by itself, outside the game's pacing.
    platform::MediationSdk::ShowRewardedAd(kRewardId, "Elsewhere");
    Step(2);
    ASSERT_NE(HouseAdView::Current(), nullptr);
    RunFor(5);  // the countdown ends while that ad is up
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupInterAdsNotif));
    EXPECT_EQ(interStarted, 0) << "nothing of the interstitial was shown";
    EXPECT_EQ(AdSteps("interstitial", "refused"), 1);
    ASSERT_TRUE(WatchAndClose());
}

TEST_F(AdManagerTest, AnInterstitialLoadFailureDoesNotEndTheWatchOfARewardedAd) {
    int rewardFinished = 0;
    ASSERT_TRUE(ads->ShowRewardedAds("Reward_Test", {}, {}, [&] { ++rewardFinished; }));
    ASSERT_TRUE(ads->IsWatchingFullscreenAds());
    platform::MediationSdk::Callbacks().Interstitial.OnAdLoadFailedEvent.Invoke(
        kInterId, platform::AdError{platform::AdError::kNoFill, "No fill"});
    EXPECT_TRUE(ads->IsWatchingFullscreenAds()) << "the rewarded ad's watch goes on";
    EXPECT_EQ(rewardFinished, 0);
    Step(2);
    ASSERT_TRUE(WatchAndClose());
    Step(2);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
}

}  // namespace
}  // namespace lt::testing
