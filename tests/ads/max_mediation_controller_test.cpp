// The mediation backend: load retries on game time, the full-screen state, rewards, the banner
// and MREC set-up, app-open ads, revenue reports.
#include <gtest/gtest.h>

#include <vector>

#include "ads_world.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/date_time.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/time.hpp"
#include "player/game_manager.hpp"

namespace lt::testing {
namespace {

using platform::HouseAdView;
using platform::MediationSdk;

class MaxMediationTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        MaxMediationController::showedFirstOpenAd = true;
    }
};

TEST_F(MaxMediationTest,
       FailedLoadsAreRetriedAfterDoublingDelaysUpTo64SecondsAndASuccessStartsOver) {
    // Game time of every interstitial load request.
    std::vector<double> loads;
    int sink = platform::Log::AddSink([&](platform::LogLevel, std::string_view text) {
        if (text == "Load interstitial ad") loads.push_back(platform::Time::time());
    });
    Sim({{"interstitial", {{"fill", 0}}}});
    StartAds();
    auto runUntilLoads = [&](std::size_t n, double limit) {
        double end = platform::Time::time() + limit;
        while (loads.size() < n && platform::Time::time() < end) Step(1, 0.05);
    };
    runUntilLoads(8, 400);
    ASSERT_EQ(loads.size(), 8u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - loads[i - 1]);
    std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 0.11) << "retry " << i + 1;
    EXPECT_EQ(max->InterRetryAttempt(), 7);

    // Paused at time scale 0, the pending retry waits.
    platform::Time::SetTimeScale(0);
    RunFor(100);
    EXPECT_EQ(loads.size(), 8u);
    platform::Time::SetTimeScale(1);

    // A success in between: the next failure waits 2 s again.
    Sim({{"interstitial", {{"fill", 1}}}});
    runUntilLoads(9, 70);
    Step(2);
    ASSERT_TRUE(max->IsInterstitialLoaded());
    EXPECT_EQ(max->InterRetryAttempt(), 0);
    Sim({{"interstitial", {{"fill", 0}}}});
    ASSERT_TRUE(ads->ShowInterstitialAd("Unpause", false));
    Step();
    ASSERT_TRUE(WatchAndClose());  // hidden: load again, which fails
    std::size_t before = loads.size();
    runUntilLoads(before + 1, 10);
    ASSERT_EQ(loads.size(), before + 1);
    EXPECT_NEAR(loads.back() - loads[before - 1], 2, 0.11);
    platform::Log::RemoveSink(sink);
}

TEST_F(MaxMediationTest, AnInterstitialLoadFailureEndsTheWatchButARewardedOneDoesNot) {
    Sim({{"rewarded", {{"fill", 0}}}});
    StartAds();
    ASSERT_TRUE(ads->ShowInterstitialAd("Unpause", false));
    Step();
    ASSERT_NE(HouseAdView::Current(), nullptr);
    int finished = 0;
    ads->RegisterCallback({}, [&] { ++finished; }, {});
    ads->SetIsWatchingFullscreenAds(true);

    // Rewarded loads keep failing (a retry after 2 s): the watch stays.
    RunFor(2.5);
    EXPECT_GE(max->RewardRetryAttempt(), 2);
    EXPECT_TRUE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(finished, 0);

    // The interstitial closes and its reload fails: that ends the watch.
    Sim({{"interstitial", {{"fill", 0}}}});
    ASSERT_TRUE(CloseNow());
    Step(2);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(finished, 1);
}

TEST_F(MaxMediationTest, TheWatchEndsWhenTheAdIsOnScreenAndAFailedDisplayEndsItToo) {
    StartAds();
    int started = 0, finished = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd(
        "Unpause", false, [&] { ++started; }, [&] { ++finished; }));
    // The facade marks the start, and the backend again right after the show.
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(ads->IsWatchingFullscreenAds());
    Step();
    ASSERT_NE(HouseAdView::Current(), nullptr);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());  // displayed: finished, though still on screen
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(WatchAndClose());

    // A display that fails (interstitial and rewarded) leaves nothing marked as watching.
    Sim({{"showFail", 1}});
    RunFor(AdManager::kFullscreenGapSeconds + 0.05);
    ASSERT_TRUE(ads->ShowInterstitialAd("Unpause", false));
    Step(2);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    ASSERT_TRUE(ads->IsRewardAdReady());
    int rewards = 0;
    ASSERT_TRUE(ads->ShowRewardedAds("UnlockTrack", [&] { ++rewards; }));
    Step(2);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(rewards, 0);
}

TEST_F(MaxMediationTest, RewardsArePaidOnlyForAnAdWatchedToTheEndOnceAndToTheFlowThatAskedForIt) {
    StartAds();
    int first = 0, second = 0;

    // Closed before the reward: nothing.
    ASSERT_TRUE(ads->ShowRewardedAds("UnlockTrack", [&] { ++first; }));
    RunFor(2);
    ASSERT_TRUE(CloseNow());
    Step(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(AdSteps("rewarded", "rewarded"), 0);
    RunFor(AdManager::kFullscreenGapSeconds);

    // Watched to the end: paid once, although another request replaced the facade's callbacks
    // while the ad was on screen (the idle interstitial of the main screen, for example).
    ASSERT_TRUE(ads->ShowRewardedAds("UnlockAlbum", [&] { ++first; }));
    Step();
    ads->RegisterCallback({}, {}, [&] { ++second; });
    ASSERT_TRUE(WatchAndClose());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // A reward event repeated for the same ad pays nothing more.
    platform::AdInfo info;
    MediationSdk::Callbacks().Rewarded.OnAdReceivedRewardEvent.Invoke(kRewardId, {}, info);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // A flow that ended by itself (the revive countdown ran out) gets nothing from its ad.
    RunFor(AdManager::kFullscreenGapSeconds + 0.05);
    ASSERT_TRUE(ads->ShowRewardedAds("ContinueCampaign", [&] { ++second; }));
    Step();
    ads->CancelRewardedAds("ContinueCampaign");
    ASSERT_TRUE(WatchAndClose());
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
}

TEST_F(MaxMediationTest, WithAdsOffWhenTheSdkStartsTheBannerIsNeverCreated) {
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(60);
    StartAds();
    EXPECT_FALSE(max->IsBannerAdLoaded());
    EXPECT_EQ(max->GetBannerHeight(), 0);
    gm->data.user.noAdsUntil = platform::DateTime::MinValue();
    RunFor(2);
    EXPECT_FALSE(max->IsBannerAdLoaded());
    EXPECT_FALSE(ads->ShowBanner(AdsNetwork::Max));
    EXPECT_EQ(ads->GetBannerHeight(), 0);
}

TEST_F(MaxMediationTest, TheBannerStartsHiddenAndItsHeightIsTheDensityTimesItsLayoutHeight) {
    Sim({{"density", 2}});
    int shows = 0, hides = 0;
    ads->onShowBanner.AddListener(this, 1, [&] { ++shows; });
    ads->onHideBanner.AddListener(this, 2, [&] { ++hides; });
    StartAds();
    ASSERT_TRUE(max->IsBannerAdLoaded());
    EXPECT_FALSE(MediationSdk::IsBannerVisible(kBannerId));
    EXPECT_EQ(hides, 1);
    float layoutHeight = MediationSdk::GetBannerLayout(kBannerId).height;
    EXPECT_GE(layoutHeight, 50);
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 2 * layoutHeight);
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(MediationSdk::IsBannerVisible(kBannerId));
}

TEST_F(MaxMediationTest, TheMRecIsCentredWithItsBottomAt85PercentOfTheScreen) {
    platform::Screen::SetSize(1080, 1920);
    Sim({{"density", 3}});
    platform::LogCapture log;
    StartAds();
    platform::Rect mrec = MediationSdk::GetMRecLayout(kMRecId);
    EXPECT_FLOAT_EQ(mrec.x, 30);
    EXPECT_FLOAT_EQ(mrec.y, 294);
    EXPECT_FLOAT_EQ(mrec.width, 300);
    EXPECT_FLOAT_EQ(mrec.height, 250);
    EXPECT_TRUE(log.Contains("MREC: 3 == 360 - 640 == 30 - 294"));
    // Hidden until asked for; never shown while ads are off.
    EXPECT_FALSE(MediationSdk::IsMRecVisible(kMRecId));
    max->ShowMRec();
    EXPECT_TRUE(MediationSdk::IsMRecVisible(kMRecId));
    max->HideMRec();
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(60);
    max->ShowMRec();
    EXPECT_FALSE(MediationSdk::IsMRecVisible(kMRecId));
}

TEST_F(MaxMediationTest, AppOpenAdShowsAtFirstStartAndOnResumeButNotOverAWatchedAd) {
    MaxMediationController::showedFirstOpenAd = false;
    StartAds();
    ASSERT_NE(HouseAdView::Current(), nullptr);  // the first loaded app-open ad, at once
    EXPECT_TRUE(MaxMediationController::showedFirstOpenAd);
    ASSERT_TRUE(WatchAndClose());
    Step(2);
    ASSERT_TRUE(MediationSdk::IsAppOpenAdReady(kAoaId));  // loaded again after it closed
    RunFor(AdManager::kFullscreenGapSeconds);  // no full-screen ad right after another closed

    // Marked as watching (an interstitial's show in progress): no app-open ad on resume.
    ads->SetIsWatchingFullscreenAds(true);
    platform::Engine::SendApplicationPause(true);
    platform::Engine::SendApplicationPause(false);
    Step(2);
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    ads->SetIsWatchingFullscreenAds(false);
    // Pausing alone shows nothing; resuming does.
    platform::Engine::SendApplicationPause(true);
    Step(2);
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    platform::Engine::SendApplicationPause(false);
    Step(2);
    EXPECT_NE(HouseAdView::Current(), nullptr);
    // Switched off remotely: none on resume.
    ASSERT_TRUE(WatchAndClose());
    RunFor(AdManager::kFullscreenGapSeconds + 0.05);
    MaxMediationController::shouldShowResumeAds = false;
    platform::Engine::SendApplicationPause(false);
    Step(2);
    EXPECT_EQ(HouseAdView::Current(), nullptr);
}

TEST_F(MaxMediationTest, PaidImpressionsReachRevenueReportingWithTheirFormatAndPlacement) {
    Sim({{"rewarded", {{"revenue", 0.25}}}, {"countryCode", "DE"}});
    StartAds();
    ASSERT_TRUE(ads->ShowRewardedAds("SpinLuckyWheelAds", [] {}));
    Step(2);
    std::vector<nlohmann::json> impressions;
    for (const auto& line : Traced("analytics"))
        if (line.value("name", "") == "ad_impression") impressions.push_back(line["params"]);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].value("ad_format", ""), "video_reward");
    EXPECT_EQ(impressions[0].value("placement", ""), "SpinLuckyWheelAds");
    EXPECT_EQ(impressions[0].value("country_code", ""), "DE");
    EXPECT_EQ(impressions[0].value("ad_unit_name", ""), kRewardId);
    EXPECT_DOUBLE_EQ(impressions[0].value("value", 0.0), 0.25);
}

}  // namespace
}  // namespace lt::testing
