// The no-ads popup: the reward, the period, the banner and the medium rectangle around it.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/popup_no_ads.hpp"
#include "ads_world.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/object_path.hpp"
#include "platform/wall_clock.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::MediationSdk;

class PopupNoAdsTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        MaxMediationController::showedFirstOpenAd = true;
        StartAds();
    }
    void OpenPopup() {
        PopupNoAds::Show();
        RunFor(0.5);
        ASSERT_TRUE(Gui()->IsOpen(UiPanelType::PopupNoAds));
    }
    double SecondsOfPeriodLeft() const {
        return gm->data.user.noAdsUntil.SecondsSince(platform::DateTime::Now());
    }
};

TEST_F(PopupNoAdsTest, TheRewardGivesThreeMinutesFromNowAndASecondOneAMinuteLaterRestartsThem) {
    OpenPopup();
    Tap("**/PopupNoAds/**/TryButton");
    ASSERT_TRUE(WatchAndClose());
    EXPECT_NEAR(SecondsOfPeriodLeft(), 180, 1);
    EXPECT_FALSE(GameManager::EnableAds());
    EXPECT_TRUE(GameManager::EnableRewardAds());
    RunFor(0.5);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNoAds));  // closed by the grant

    platform::WallClock::Set(platform::WallClock::Now() + std::chrono::minutes(1));
    OpenPopup();
    // During the period the popup shows no try button.
    EXPECT_TRUE(platform::ObjectPath::FindAll("**/PopupNoAds/**/TryButton").empty());
    EXPECT_NE(Find("**/PopupNoAds/**/PeriodRunning"), nullptr);
    // A rewarded "TryNoAds" from elsewhere while the period runs: 3 minutes from now, not 6
    // from the first.
    PopupNoAds::Instance->TryNoAds();
    ASSERT_TRUE(WatchAndClose());
    EXPECT_NEAR(SecondsOfPeriodLeft(), 180, 1);

    platform::WallClock::Set(platform::WallClock::Now() + std::chrono::seconds(181));
    EXPECT_TRUE(GameManager::EnableAds());
}

TEST_F(PopupNoAdsTest, ABannerThatIsUpWhenTheRewardIsGrantedGoesAtOnce) {
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    ASSERT_TRUE(MediationSdk::IsBannerVisible(kBannerId));
    OpenPopup();
    PopupNoAds::Instance->TryNoAds();
    Step();
    // Earned, not yet closed: the grant alone takes the banner down.
    platform::HouseAdView::Current()->Finish();
    Step(2);
    EXPECT_FALSE(MediationSdk::IsBannerVisible(kBannerId));
}

TEST_F(PopupNoAdsTest, TheMediumRectangleIsHiddenWhileThePopupIsOpen) {
    max->ShowMRec();
    ASSERT_TRUE(MediationSdk::IsMRecVisible(kMRecId));
    OpenPopup();
    EXPECT_FALSE(MediationSdk::IsMRecVisible(kMRecId));
    PopupNoAds::Instance->Close();
    RunFor(0.5);
    EXPECT_TRUE(MediationSdk::IsMRecVisible(kMRecId));

    // Closed by a grant: ads are off now, so it stays hidden.
    OpenPopup();
    PopupNoAds::Instance->TryNoAds();
    ASSERT_TRUE(WatchAndClose());
    RunFor(0.5);
    EXPECT_FALSE(MediationSdk::IsMRecVisible(kMRecId));
}

}  // namespace
}  // namespace lt::testing
