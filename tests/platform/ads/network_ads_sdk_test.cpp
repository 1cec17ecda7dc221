// The ad network SDK stand-in (banner views, app-open ads, immersive ads) and the consent SDK.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ads_sdk_fixture.hpp"
#include "platform/ads/app_open_ad.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/consent_form.hpp"
#include "platform/ads/consent_information.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/ads/immersive_ad_loader.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/game_object.hpp"
#include "platform/object_path.hpp"
#include "platform/services/service_control.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/ui/button.hpp"

namespace lt::platform::testing {
namespace {

// Starting the SDK is left to the tests through StartSdk rather than done in SetUp, because the
// banner test first needs to see a load fail while the SDK is still down.
class NetworkAdsTest : public AdsSdkTest {
protected:
    void StartSdk() {
        MobileAds::Initialize({});
        // Initialization is checked only after two frames have run. The assertion on the next line
        // makes this helper return early on failure; it doesn't end the calling test.
        Step(2);
        ASSERT_TRUE(MobileAds::IsInitialized());
    }
};

TEST_F(NetworkAdsTest, ABannerViewLoadsOnlyOnceTheSdkHasStartedAndEndsWithDestroy) {
    BannerView view("banner", AdSize::Banner(), AdPosition::Bottom);
    int loaded = 0, failed = 0, paid = 0;
    view.OnBannerAdLoaded.AddListener([&] { ++loaded; });
    view.OnBannerAdLoadFailed.AddListener([&](LoadAdError) { ++failed; });
    view.OnAdPaid.AddListener([&](AdValue v) {
        ++paid;
        EXPECT_EQ(v.CurrencyCode, "USD");
        EXPECT_GT(v.Value, 0);
    });
    view.LoadAd({});
    Step(2);
    // The load made before initialization reports its failure through the event, not from LoadAd
    // itself. The count stays part of the same view, which is reused below.
    EXPECT_EQ(failed, 1);
    StartSdk();
    view.LoadAd({});
    Step(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 1);
    ASSERT_NE(view.view(), nullptr);
    EXPECT_TRUE(view.view()->visible());  // displayed as soon as it loaded
    EXPECT_FALSE(view.GetResponseInfo().ToString().empty());
    view.Hide();
    EXPECT_FALSE(view.view()->visible());

    // Destroy comes while this load is still pending. The three frames that follow give a late
    // result time to arrive, so a count still at 1 shows that it was dropped.
    view.LoadAd({});
    view.Destroy();
    Step(3);
    EXPECT_EQ(loaded, 1);  // nothing after Destroy
    EXPECT_TRUE(ObjectPath::FindAll("AdCollapsibleBanner").empty());
}

TEST_F(NetworkAdsTest, ACollapsibleBannerOpensExpandedOncePerRequestId) {
    StartSdk();
    BannerView view("banner", AdSize::Banner(), AdPosition::Bottom);
    int opened = 0, closed = 0;
    view.OnAdFullScreenContentOpened.AddListener([&] { ++opened; });
    view.OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    AdRequest request;
    // The first extra asks for the expanded form and the second identifies the request. Both loads
    // below send the same pair, so only the repeated id can explain the different outcome.
    request.AddExtra("collapsible", "bottom").AddExtra("collapsible_request_id", "a");
    view.LoadAd(request);
    Step(2);
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(view.view()->expanded());
    view.view()->Collapse();
    Step(2);
    EXPECT_EQ(closed, 1);
    view.LoadAd(request);  // the same id: stays a strip
    Step(2);
    EXPECT_FALSE(view.view()->expanded());
    // Adding an extra under an existing key has to replace "a" with "b" for the banner to expand
    // again.
    request.AddExtra("collapsible_request_id", "b");
    view.LoadAd(request);
    Step(2);
    EXPECT_TRUE(view.view()->expanded());
    EXPECT_EQ(opened, 2);
}

TEST_F(NetworkAdsTest, AnAppOpenAdShowsOnce) {
    StartSdk();
    std::shared_ptr<AppOpenAd> ad;
    // The callback stores the ad in the outer shared pointer, which keeps it alive for the rest of
    // the test.
    AppOpenAd::Load("aoa", {},
                    [&](std::shared_ptr<AppOpenAd> loaded, std::optional<LoadAdError> error) {
                        EXPECT_FALSE(error);
                        ad = loaded;
                    });
    Step(2);
    ASSERT_TRUE(ad);
    int opened = 0, closedEvents = 0, failed = 0;
    ad->OnAdFullScreenContentOpened.AddListener([&] { ++opened; });
    ad->OnAdFullScreenContentClosed.AddListener([&] { ++closedEvents; });
    ad->OnAdFullScreenContentFailed.AddListener([&](NetworkAdError) { ++failed; });
    ad->Show();
    Step();
    EXPECT_EQ(opened, 1);
    ASSERT_NE(HouseAdView::Current(), nullptr);
    RunFor(3.1);  // app-open ads may be closed after 3 s
    HouseAdView::Current()->PressClose();
    Step(2);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(ad->CanShowAd());
    // A used ad reports a second Show through the failed event. The opened count stays at 1, so a
    // caller waiting on either event still gets an answer.
    ad->Show();
    Step(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(NetworkAdsTest, AnImmersiveAdStaysHiddenUntilShownAndIsDestroyedOnce) {
    StartSdk();
    ImmersiveAdLoader loader("immersive", ImmersiveAdType::DisplayCanvas, 4, 3);
    std::shared_ptr<ImmersiveAd> ad;
    loader.OnAdLoaded.AddListener([&](std::shared_ptr<ImmersiveAd> a) { ad = a; });
    loader.Load({});
    Step(2);
    ASSERT_TRUE(ad);
    ASSERT_NE(ad->gameObject(), nullptr);
    EXPECT_FALSE(ad->gameObject()->activeSelf());
    // The 4 and 3 given to the loader are an aspect ratio: a width of 600 gives a height of 600 *
    // 3 / 4 = 450.
    EXPECT_EQ(ad->rectTransform()->sizeDelta(), (Vec2{600, 450}));
    int paid = 0;
    ad->OnAdPaid.AddListener([&](AdValue) { ++paid; });
    // Show and Destroy are each called twice to pin down that repeats do no harm: one payment for
    // two shows, and no object left after two destroys.
    ad->Show();
    ad->Show();
    EXPECT_TRUE(ad->gameObject()->activeSelf());
    EXPECT_EQ(paid, 1);
    ad->Destroy();
    ad->Destroy();
    Step();
    EXPECT_TRUE(ObjectPath::FindAll("ImmersiveAd").empty());
}

class ConsentTest : public AdsSdkTest {
protected:
    void SetUp() override {
        AdsSdkTest::SetUp();
        // Consent is reached through static calls, so an answer given in one test would otherwise
        // carry over into the next.
        ConsentInformation::Reset();
    }
    // Returns the error, so an empty result means success and the tests read
    // ASSERT_FALSE(Update()) as "it worked". The callback writes to locals of this method, so it
    // has to run within the two steps; the check on done catches an update that never answered.
    std::optional<FormError> Update() {
        std::optional<FormError> result;
        bool done = false;
        ConsentInformation::Update({}, [&](std::optional<FormError> e) {
            result = e;
            done = true;
        });
        Step(2);
        EXPECT_TRUE(done);
        return result;
    }
};

TEST_F(ConsentTest, TheFormIsAskedWhenRequiredAndItsAnswerIsKept) {
    Sim({{"consent", {{"required", true}}}});
    ASSERT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    bool dismissed = false;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) {
        EXPECT_FALSE(e);
        dismissed = true;
    });
    Step();
    ASSERT_NE(ObjectPath::Find("ConsentForm/**/ConsentDenyButton"), nullptr);
    ObjectPath::Find("ConsentForm/**/ConsentDenyButton")->GetComponent<Button>()->Press();
    Step(2);
    EXPECT_TRUE(dismissed);
    // Denying closes the form without an error, yet ads stay blocked. Dismissal alone therefore
    // doesn't tell a caller that it may request ads.
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(PlayerPrefs::GetString("platform.ads.consent"), "deny");

    // Asked once: the next update finds the answer.
    ConsentInformation::ResetForTests();
    // The simulation still says consent is required. Obtained instead of Required can only come
    // from the stored answer, and a denial counts as an answer too.
    ASSERT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, UpdatesFailWithoutNetworkOrWhenToldTo) {
    ServiceControl::SetNetworkAvailable(false);
    EXPECT_TRUE(Update());
    // The network has to be back before the next case, so that its failure comes from updateError
    // alone.
    ServiceControl::SetNetworkAvailable(true);
    Sim({{"consent", {{"updateError", true}}}});
    EXPECT_TRUE(Update());
    Sim({{"consent", {{"updateError", false}}}});
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
}

}  // namespace
}  // namespace lt::platform::testing
