// App-open ads straight from the ad network: expiry, first-start retries, showing rules.
#include "ads/app_open_ad_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads_world.hpp"
#include "platform/ads/app_state_event_notifier.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/object_path.hpp"
#include "platform/wall_clock.hpp"
#include "player/game_manager.hpp"

namespace lt::testing {
namespace {

using platform::HouseAdView;

class AppOpenAdManagerTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        // The mediation backend's own app-open ads stay out of these tests.
        MaxMediationController::shouldShowOpenAds = false;
        MaxMediationController::shouldShowResumeAds = false;
        aoa = platform::GameObject::Create("AppOpen")->AddComponent<AppOpenAdManager>();
        requests = platform::Log::AddSink([this](platform::LogLevel, std::string_view text) {
            if (text.rfind("Request AOA - Id: ", 0) == 0) ++requestCount;
        });
    }
    void TearDown() override {
        platform::Log::RemoveSink(requests);
        AdsWorld::TearDown();
    }
    // The ad network started, then the first request, as its start callback would do.
    void StartNetwork() {
        AdmobManager::Instance()->Init({});
        Step(3);
        aoa->Init();
        aoa->OnInitSuccess();
    }
    void Resume() {
        platform::AppStateEventNotifier::Notify(platform::AppState::Background);
        platform::AppStateEventNotifier::Notify(platform::AppState::Foreground);
        Step(2);
    }
    void MoveClock(std::chrono::seconds by) {
        platform::WallClock::Set(platform::WallClock::Now() + by);
    }

    AppOpenAdManager* aoa = nullptr;
    int requests = 0;
    int requestCount = 0;
};

TEST_F(AppOpenAdManagerTest, TheFirstLoadedAdShowsAtOnceAndLaterOnesOnReturnUntilFourHoursOld) {
    StartNetwork();
    Step(2);
    ASSERT_NE(HouseAdView::Current(), nullptr);
    EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd);
    EXPECT_TRUE(aoa->IsShowingAoa());
    // Back while it is open: nothing more.
    Resume();
    EXPECT_EQ(platform::ObjectPath::FindAll("AdAppOpen").size(), 1u);
    ASSERT_TRUE(WatchAndClose());
    EXPECT_FALSE(aoa->IsShowingAoa());
    Step(2);
    ASSERT_TRUE(aoa->IsAdAvailable());         // loaded again after the close
    RunFor(AdManager::kFullscreenGapSeconds);  // no full-screen ad right after another closed

    MoveClock(std::chrono::hours(3) + std::chrono::minutes(59));
    Resume();
    EXPECT_NE(HouseAdView::Current(), nullptr);
    ASSERT_TRUE(WatchAndClose());
    Step(2);
    RunFor(AdManager::kFullscreenGapSeconds);

    int before = requestCount;
    MoveClock(std::chrono::hours(4));
    EXPECT_FALSE(aoa->IsAdAvailable());
    Resume();
    EXPECT_EQ(HouseAdView::Current(), nullptr);
    EXPECT_EQ(requestCount, before + 1);  // a fresh one instead
    EXPECT_TRUE(aoa->IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, FourFailedLoadsEndTheFirstStartPhaseAndNoLateRetryFollowsByDefault) {
    Sim({{"networkAppOpen", {{"fill", 0}}}});
    StartNetwork();
    RunFor(10);
    EXPECT_EQ(requestCount, 4);
    EXPECT_EQ(aoa->FirstOpenAdAttempts(), 3);
    EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd);
    RunFor(30);
    EXPECT_EQ(requestCount, 4);
    // A show attempt asks for one again; with a late retry time, its failure asks once more after
    // it.
    AppOpenAdManager::tryGetAoaTime = 5;
    Resume();
    EXPECT_EQ(requestCount, 5);
    RunFor(4.5);
    EXPECT_EQ(requestCount, 5);
    RunFor(1);
    EXPECT_EQ(requestCount, 6);
}

TEST_F(AppOpenAdManagerTest, WithAdsOffNothingIsLoadedOrShown) {
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(600);
    StartNetwork();
    RunFor(3);
    EXPECT_EQ(requestCount, 0);
    Resume();
    EXPECT_EQ(requestCount, 0);
    EXPECT_EQ(HouseAdView::Current(), nullptr);
}

}  // namespace
}  // namespace lt::testing
