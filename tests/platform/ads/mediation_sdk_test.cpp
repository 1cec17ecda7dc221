// The mediation SDK stand-in: loads, full-screen house ads, banners and MRECs.
#include "platform/ads/mediation_sdk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_sdk_fixture.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/object_path.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/service_control.hpp"
#include "platform/ui/button.hpp"

namespace lt::platform::testing {
namespace {

// Starts the SDK with a key and turns the interstitial and rewarded callbacks into lines of `log`,
// such as "inter loaded" or "rewarded display failed -23". Tests compare these lines, so both the
// events and their order are checked. Banner and MREC events are not logged here; the banner test
// adds its own listeners.
class MediationSdkTest : public AdsSdkTest {
protected:
    void SetUp() override {
        AdsSdkTest::SetUp();
        auto& cb = MediationSdk::Callbacks();
        for (auto* events : {&cb.Interstitial, &cb.Rewarded}) {
            // The listeners run long after this loop pass has ended, so they capture `kind` by
            // value.
            std::string kind = events == &cb.Interstitial ? "inter" : "rewarded";
            events->OnAdLoadedEvent.AddListener(
                [this, kind](std::string, AdInfo) { log.push_back(kind + " loaded"); });
            events->OnAdLoadFailedEvent.AddListener([this, kind](std::string, AdError e) {
                log.push_back(kind + " load failed " + std::to_string(e.code));
            });
            events->OnAdDisplayedEvent.AddListener(
                [this, kind](std::string, AdInfo) { log.push_back(kind + " displayed"); });
            events->OnAdDisplayFailedEvent.AddListener(
                [this, kind](std::string, AdError e, AdInfo) {
                    log.push_back(kind + " display failed " + std::to_string(e.code));
                });
            events->OnAdRevenuePaidEvent.AddListener([this, kind](std::string, AdInfo info) {
                log.push_back(kind + " paid " + info.placement);
            });
            events->OnAdReceivedRewardEvent.AddListener(
                [this, kind](std::string, AdReward, AdInfo) { log.push_back(kind + " reward"); });
            events->OnAdHiddenEvent.AddListener(
                [this, kind](std::string, AdInfo) { log.push_back(kind + " hidden"); });
        }
        MediationSdk::SetSdkKey("test-key");
        MediationSdk::InitializeSdk();
        Step(2);
        ASSERT_TRUE(MediationSdk::IsInitialized());
    }
    HouseAdView* Showing() { return HouseAdView::Current(); }
    bool CloseButtonShown() { return !ObjectPath::FindAll("**/CloseButton").empty(); }
    std::vector<std::string> log;
};

TEST_F(MediationSdkTest, LoadsTakeTheirLatencyOnRealTimeAndFailWithoutFillOrNetwork) {
    Sim({{"interstitial", {{"latencyMs", 500}}}});
    Time::SetTimeScale(0);  // a paused game does not hold ads back
    MediationSdk::LoadInterstitial("inter");
    // RunFor counts unscaled time, so it ends even with the time scale at 0. It stops at about
    // 0.45 s, short of the 500 ms latency, and the next 0.1 s passes it.
    RunFor(0.45);
    EXPECT_FALSE(MediationSdk::IsInterstitialReady("inter"));
    RunFor(0.1);
    EXPECT_TRUE(MediationSdk::IsInterstitialReady("inter"));
    Time::SetTimeScale(1);

    Sim({{"rewarded", {{"fill", 0}}}});
    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    ServiceControl::SetNetworkAvailable(false);
    // Fill goes back to 1 so that only the missing network can fail the second load. The first
    // load has already reported its 204 in the two frames before the network went off.
    Sim({{"rewarded", {{"fill", 1}}}});
    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inter loaded", "rewarded load failed 204",
                                             "rewarded load failed -1009"}));
    EXPECT_EQ(AdSteps("rewarded", "failed"), 2);
}

TEST_F(MediationSdkTest, AnInterstitialIsDisplayedPaidAndClosedOnlyAfterItsCountdown) {
    MediationSdk::LoadInterstitial("inter");
    Step(2);
    // The show call itself creates the view, while the displayed and paid events arrive with the
    // next frame. Code that shows an ad therefore never gets these callbacks in the middle of its
    // own call.
    MediationSdk::ShowInterstitial("inter", "GameBreak");
    EXPECT_FALSE(MediationSdk::IsInterstitialReady("inter"));  // used up by the show
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(log.back(), "inter loaded");  // never inside the show call
    Step();
    EXPECT_EQ(
        log, (std::vector<std::string>{"inter loaded", "inter displayed", "inter paid GameBreak"}));

    // With the frame above, about 4.52 s have passed, under the default interstitial close delay
    // of 5 s. The later 0.6 s brings it to about 5.13 s, when the button appears.
    RunFor(4.5);
    EXPECT_FALSE(CloseButtonShown());
    Showing()->PressClose();  // too early: nothing
    Step();
    ASSERT_NE(Showing(), nullptr);
    RunFor(0.6);
    ASSERT_TRUE(CloseButtonShown());
    // This close goes through the button in the scene, so its link to the view is tested too, not
    // just PressClose.
    ObjectPath::Find("**/CloseButton")->GetComponent<Button>()->Press();
    Step(2);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(log.back(), "inter hidden");
    EXPECT_TRUE(ObjectPath::FindAll("AdInterstitial").empty());
}

TEST_F(MediationSdkTest, ARewardedAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    Sim({{"rewardSeconds", 10}});
    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    MediationSdk::ShowRewardedAd("reward", "UnlockTrack");
    RunFor(6);  // closable from 5 s, but the reward needs 10
    ASSERT_TRUE(CloseButtonShown());
    Showing()->PressClose();
    Step(2);
    EXPECT_EQ(log.back(), "rewarded hidden");
    EXPECT_EQ(std::count(log.begin(), log.end(), "rewarded reward"), 0);

    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    MediationSdk::ShowRewardedAd("reward", "UnlockTrack");
    RunFor(10.1);
    Showing()->PressClose();
    Step(2);
    auto reward = std::find(log.begin(), log.end(), "rewarded reward");
    ASSERT_NE(reward, log.end());
    EXPECT_EQ(*(reward + 1), "rewarded hidden");  // the reward comes before the close
    // The trace covers both shows of this test, so a count of 1 also proves that the ad closed at
    // 6 s traced no reward.
    EXPECT_EQ(AdSteps("rewarded", "rewarded"), 1);
}

TEST_F(MediationSdkTest, OnlyOneFullScreenAdAtATimeAndShowsCanFailByChance) {
    MediationSdk::LoadInterstitial("inter");
    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    MediationSdk::ShowInterstitial("inter");
    // A show during another full-screen ad is not queued: it fails with -23 and creates no
    // AdRewarded object.
    MediationSdk::ShowRewardedAd("reward");
    Step(2);
    EXPECT_NE(std::find(log.begin(), log.end(), "rewarded display failed -23"), log.end());
    EXPECT_EQ(ObjectPath::FindAll("AdRewarded").size(), 0u);
    // Close ends the ad at once. PressClose would do nothing here, as only a few frames of the 5 s
    // countdown have passed.
    Showing()->Close();
    Step(2);

    // A chance of 1 makes the failure certain, so the test does not depend on a random draw.
    Sim({{"showFail", 1}});
    MediationSdk::LoadInterstitial("inter");
    Step(2);
    MediationSdk::ShowInterstitial("inter");
    Step(2);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(log.back(), "inter display failed -4205");
    // Nothing loaded: the show fails too, and says so.
    MediationSdk::ShowInterstitial("inter");
    Step(2);
    // The show that failed by chance still used up its loaded ad. showFail is still 1, yet the
    // code is -24 and not -4205, so a missing ad is reported ahead of the chance failure.
    EXPECT_EQ(log.back(), "inter display failed -24");
}

TEST_F(MediationSdkTest, AutoCloseEndsAnAdOnceItMayBeClosedAfterItsReward) {
    Sim({{"autoClose", true}, {"closeDelay", 1}, {"rewardSeconds", 2}});
    MediationSdk::LoadRewardedAd("reward");
    Step(2);
    MediationSdk::ShowRewardedAd("reward");
    // At 1.5 s the ad may already be closed (delay 1 s) but its reward is not due until 2 s, so
    // auto-close holds it open. At 2.5 s both conditions are met and it is gone.
    RunFor(1.5);
    EXPECT_NE(Showing(), nullptr);
    RunFor(1);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(log.back(), "rewarded hidden");
}

TEST_F(MediationSdkTest, BannersPayOnlyWhileOnScreenAndRefreshWhileShown) {
    int loads = 0, paid = 0;
    auto& cb = MediationSdk::Callbacks().Banner;
    cb.OnAdLoadedEvent.AddListener([&](std::string, AdInfo) { ++loads; });
    cb.OnAdRevenuePaidEvent.AddListener([&](std::string, AdInfo) { ++paid; });
    Sim({{"banner", {{"refreshSeconds", 10}}}});
    MediationSdk::CreateBanner("banner", BannerPosition::BottomCenter);
    Step(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(paid, 0);  // hidden
    MediationSdk::ShowBanner("banner");
    // No frame is stepped before this check: a loaded banner pays inside ShowBanner, unlike a
    // full-screen ad, which reports its payment on the next frame.
    EXPECT_EQ(paid, 1);
    RunFor(10.1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(paid, 2);
    MediationSdk::HideBanner("banner");
    // Long enough for two 10 s refreshes, so a timer still running on the hidden banner would show
    // up in the counts.
    RunFor(25);
    EXPECT_EQ(loads, 2);  // no refresh while hidden
    EXPECT_EQ(paid, 2);

    // A strip across the bottom; adaptive banners follow the width (50 to 90 units).
    Screen::SetSize(1280, 720);
    Sim({{"density", 2}});
    // Layouts are in units, which are pixels divided by density: 1280x720 at density 2 is 640x360.
    // The 50-unit strip at the bottom therefore starts at y = 310.
    Rect plain = MediationSdk::GetBannerLayout("banner");
    EXPECT_FLOAT_EQ(plain.height, 50);
    EXPECT_FLOAT_EQ(plain.width, 640);
    EXPECT_FLOAT_EQ(plain.y, 360 - 50);
    MediationSdk::SetBannerExtraParameter("banner", "adaptive_banner", "true");
    EXPECT_FLOAT_EQ(MediationSdk::GetBannerLayout("banner").height, 54);  // 15 % of 360
    // An unknown banner id gives a layout of height 0, so a caller reserves no space for it.
    EXPECT_EQ(MediationSdk::GetBannerLayout("none").height, 0);
}

TEST_F(MediationSdkTest, TheMRecSitsWhereItWasCreatedAndShowsOnlyWhenAsked) {
    Screen::SetSize(1080, 1920);
    Sim({{"density", 3}});
    MediationSdk::CreateMRec("mrec", 30, 294);
    Step(2);
    EXPECT_FALSE(MediationSdk::IsMRecVisible("mrec"));
    MediationSdk::ShowMRec("mrec");
    EXPECT_TRUE(MediationSdk::IsMRecVisible("mrec"));
    Rect r = MediationSdk::GetMRecLayout("mrec");
    // The position passed to CreateMRec is already in units and comes back unscaled. At density 3
    // the screen is 360 units wide, so x = 30 centres the 300-unit box: (360 - 300) / 2.
    EXPECT_EQ(r, (Rect{30, 294, 300, 250}));
    EXPECT_EQ(AdSteps("mrec", "shown"), 1);
    MediationSdk::HideMRec("mrec");
    EXPECT_EQ(AdSteps("mrec", "closed"), 1);
}

// Uses no fixture, because MediationSdkTest would already have started the SDK with a key. The
// test therefore resets the SDK's static state itself, before and after.
TEST(MediationSdkStartTest, WithoutAKeyTheSdkDoesNotStartAndTheKeyIsNeverLogged) {
    MediationSdk::ResetForTests();
    LogCapture log;
    MediationSdk::SetSdkKey("");
    MediationSdk::InitializeSdk();
    EXPECT_FALSE(MediationSdk::IsInitialized());
    EXPECT_TRUE(log.Contains(
        "Mediation SDK: no SDK key is set (setting ads.max.sdkKey); ads are off for this run"));
    MediationSdk::SetSdkKey("s3cr3t-key-value");
    MediationSdk::InitializeSdk();
    // Searching for just the start of the key also catches a log line that prints it cut short.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos);
    MediationSdk::ResetForTests();
}

}  // namespace
}  // namespace lt::platform::testing
