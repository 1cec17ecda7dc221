// The banner layout adapters.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_text.hpp"
#include "ads/banner_height_adapter.hpp"
#include "ads/banner_padding_adapter.hpp"
#include "ads_world.hpp"
#include "app/templates/kit_widgets.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

class BannerAdapterTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        // Counts the first app-open ad as already shown, so that none covers the screen when a
        // test starts the ads.
        MaxMediationController::showedFirstOpenAd = true;
    }
    // A bottom bar 200 units high, and a list whose bottom edge sits 40 units up.
    template <typename Adapter>
    Adapter* MakeAdapted(const char* name, bool padding) {
        platform::RectTransform* rt = kit::NewRect(Gui()->layerScreen->transform(), name);
        // Switched off before the adapter is added, so it first adapts when the test activates the
        // object, after its listeners are attached.
        rt->gameObject()->SetActive(false);
        if (padding) {
            kit::Fill(rt, 0, 40, 0, 0);
        } else {
            // With both anchors on the bottom edge the y of the size delta is the height itself,
            // here 200.
            rt->SetAnchors({0, 0}, {1, 0});
            rt->SetSizeDelta({0, 200});
        }
        auto* adapter = rt->gameObject()->AddComponent<Adapter>();
        // Records the present size as the one without a banner, so it must follow the layout above
        // and come before any room is added.
        adapter->Reset();  // as attaching it in authoring does
        return adapter;
    }
    // The banner's height in units of the 1920x1080 root canvas.
    float BannerUnits() {
        // The canvas is fitted into the screen, so the tighter side sets the scale. At 1280x720
        // both give 720, and a 60 pixel banner is 1080 * 60 / 720 = 90 units. At 1080x1920 the
        // width gives 607.5, and the same banner is about 106.7 units.
        float s = std::min<float>(platform::Screen::height(),
                                  platform::Screen::width() / (1920.0f / 1080.0f));
        return 1080.0f * ads->GetBannerHeight() / s;
    }
};

TEST_F(BannerAdapterTest, RoomIsReservedWhileAdsAreOnAndGivenBackOnHide) {
    StartAds();
    // With a height of 0 the sizes with and without a banner would be equal, and the checks below
    // would prove nothing.
    ASSERT_GT(ads->GetBannerHeight(), 0);
    auto* height = MakeAdapted<BannerHeightAdapter>("BottomBar", false);
    auto* padding = MakeAdapted<BannerPaddingAdapter>("List", true);
    EXPECT_FLOAT_EQ(height->heightWithoutBanner, 200);
    EXPECT_FLOAT_EQ(padding->paddingWithoutBanner, 40);
    int adapted = 0;
    height->onAdapted.AddListener([&] { ++adapted; });
    platform::LogCapture log;
    height->gameObject()->SetActive(true);
    padding->gameObject()->SetActive(true);
    float units = BannerUnits();
    EXPECT_TRUE(log.Contains("MAX banner height: " + AdNumberText(units)));
    // Enabled while ads are on: the room is taken before any banner is up.
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200 + units);
    EXPECT_FLOAT_EQ(padding->adaptableComponent->offsetMin().y, 40 + units);
    EXPECT_EQ(adapted, 1);

    // No frame is stepped before the checks: the adapters resize within the call.
    ads->HideBanner();
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200);
    EXPECT_FLOAT_EQ(padding->adaptableComponent->offsetMin().y, 40);
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200 + units);
    // Enabling, hiding and showing each adapt once at least. Further calls are allowed, so this is
    // a lower bound.
    EXPECT_GE(adapted, 3);

    // Disabled: the facade's events no longer reach it.
    height->gameObject()->SetActive(false);
    ads->HideBanner();
    // Disabling does not give the room back either: the bar keeps its last size.
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200 + units);
}

TEST_F(BannerAdapterTest, WithAdsOffAnAdapterEnabledLaterCollapsesToItsSizeWithoutBanner) {
    StartAds();
    // Ads go off only after the start, when the banner already has a height. The 0 below therefore
    // comes from the ads being off, not from a banner that was never set up.
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(180);
    auto* height = MakeAdapted<BannerHeightAdapter>("BottomBar", false);
    height->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(height->bannerHeight, 0);
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200);
}

TEST_F(BannerAdapterTest, BeforeTheBannerIsSetUpNoRoomIsTakenAndItAdaptsWhenABannerLoads) {
    auto* height = MakeAdapted<BannerHeightAdapter>("BottomBar", false);
    height->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(height->bannerHeight, 0);
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200);
    StartAds();  // the banner is created and filled: OnBannerLoaded
    Step(2);
    // The adapter was enabled before the start and is not touched again, so only the banner's
    // loading can have changed its height.
    EXPECT_GT(height->bannerHeight, 0);
    EXPECT_FLOAT_EQ(height->adaptableComponent->rect().height, 200 + BannerUnits());
}

}  // namespace
}  // namespace lt::testing
