// What the player sees of the ads, drawn offscreen over the home screen: an interstitial house
// ad, the bottom banner with the album list lifted above it, the countdown before an ad and the
// no-ads popup. With LT_UPDATE_DOCS_SCREENSHOTS=1 the pictures are also written to
// docs/screenshots/ads_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ads/banner_padding_adapter.hpp"
#include "ads/popup_no_ads.hpp"
#include "ads_world.hpp"
#include "app/scenes/main_scene.hpp"
#include "app/templates/home_templates.hpp"
#include "home/main_screen.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/game_object.hpp"
#include "platform/render/pixel_image.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene_manager.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::PixelImage;

class AdsLookTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        if (HasFatalFailure()) return;
        app::RegisterHomeTemplates();
        MaxMediationController::showedFirstOpenAd = true;
        // The main screen's own banner and medium rectangle stay empty: each picture shows one ad.
        Sim({{"networkBanner", {{"fill", 0}}}, {"mrec", {{"fill", 0}}}});
        StartAds();
    }
    void ShowHome() {
        app::BuildMainScene(*platform::SceneManager::GetActiveScene());
        Gui()->ReloadCamera();
        gm->data.user.isFirstTimeOpen = false;
        gm->data.user.money = 12450;
        MainScreen::Show();
        RunFor(1.0);
    }
    PixelImage Shot(const std::string& name) {
        std::string path = Screenshot(name);
        if (std::getenv("LT_UPDATE_DOCS_SCREENSHOTS") && name.rfind("ads_", 0) == 0) {
            std::filesystem::path docs =
                std::filesystem::path(LT_SOURCE_DIR) / "docs" / "screenshots" / name;
            std::filesystem::copy_file(path, docs,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        PixelImage image;
        std::string error;
        EXPECT_TRUE(platform::SdlImageIo::Load(path, image, error)) << error;
        return image;
    }
    // Mean absolute difference of two pictures over a rectangle (pixels, from the top left).
    static double Difference(const PixelImage& a, const PixelImage& b, int x0, int y0, int x1,
                             int y1) {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c]));
                ++n;
            }
        return n ? sum / (3.0 * n) : 0;
    }
};

TEST_F(AdsLookTest, AnInterstitialHouseAdCoversTheGame) {
    ShowHome();
    PixelImage before = Shot("tmp_ads_home.png");
    ASSERT_TRUE(ads->ShowInterstitialAd("SelectAlbum", false));
    RunFor(1.2);  // its countdown runs, the close button is not there yet
    PixelImage ad = Shot("ads_interstitial.png");
    int w = ad.width, h = ad.height;
    EXPECT_GT(Difference(before, ad, 0, 0, w, h), 20);
    // The yellow "Ad" badge in the top-left corner.
    const auto* badge = ad.At(static_cast<int>(w * 0.02), static_cast<int>(h * 0.035));
    EXPECT_GT(badge[0], 200);
    EXPECT_GT(badge[1], 160);
    EXPECT_LT(badge[2], 120);
}

TEST_F(AdsLookTest, TheBannerWithTheLayoutLiftedAboveIt) {
    ShowHome();
    platform::GameObject* list = Find("**/MainScreen/**/AlbumList");
    ASSERT_NE(list, nullptr);
    list->SetActive(false);
    auto* adapter = list->AddComponent<BannerPaddingAdapter>();
    adapter->Reset();
    float paddingWithout = adapter->paddingWithoutBanner;
    list->SetActive(true);
    PixelImage before = Shot("tmp_ads_home_adapted.png");
    ASSERT_TRUE(ads->ShowBanner(AdsNetwork::Max));
    RunFor(0.5);
    PixelImage shot = Shot("ads_banner.png");

    float bannerPixels = ads->GetBannerHeight();
    ASSERT_GT(bannerPixels, 0);
    EXPECT_GT(adapter->adaptableComponent->offsetMin().y, paddingWithout);
    // The list's bottom edge on screen is above the banner's top edge.
    platform::Canvas::ForceUpdateCanvases();
    platform::Rect listRect;
    ASSERT_TRUE(platform::UiSystem::ScreenRectOf(adapter->adaptableComponent.get(), listRect));
    float bannerTopFromTop = platform::Screen::height() - bannerPixels;
    float listBottomFromTop =
        platform::Screen::height() - listRect.y;  // screen rects are from the bottom
    EXPECT_LE(std::min(listBottomFromTop, listRect.yMax()),
              static_cast<float>(platform::Screen::height()));
    EXPECT_GE(listRect.y, bannerPixels - 1);
    (void)bannerTopFromTop;
    // The banner strip draws at the bottom; the screen above it is as it was.
    int h = shot.height, w = shot.width;
    EXPECT_GT(Difference(before, shot, w / 3, h - static_cast<int>(bannerPixels) + 2, 2 * w / 3, h),
              20);
}

TEST_F(AdsLookTest, TheCountdownBeforeAnAd) {
    ShowHome();
    ASSERT_TRUE(ads->ShowInterstitialAd("MainScreenIdle", true));
    RunFor(0.6);
    Shot("ads_countdown.png");
    EXPECT_EQ(platform::HouseAdView::Current(), nullptr);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupInterAdsNotif));
}

TEST_F(AdsLookTest, TheNoAdsPopup) {
    ShowHome();
    PopupNoAds::Show();
    RunFor(1.0);
    PixelImage shot = Shot("ads_no_ads_popup.png");
    EXPECT_NE(Find("**/PopupNoAds/**/TryButton"), nullptr);
    EXPECT_FALSE(shot.empty());
}

}  // namespace
}  // namespace lt::testing
