// What the player sees: a first-run player sees all four cards without scrolling, the cards and
// the settings popup's controls stay usable with the medium-rectangle ad and the banners up, and
// the home screen and the settings popup over the stage are drawn offscreen (the pictures are
// kept; docs/screenshots/home_*.png come from them).
#include <gtest/gtest.h>

#include "app/scenes/main_scene.hpp"
#include "home/main_screen.hpp"
#include "home/popup_setting.hpp"
#include "home_world.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/input/event_system.hpp"
#include "platform/object_path.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

class HomeLookTest : public HomeWorld {
protected:
    // The home scene's stage behind the main screen of a player with some progress.
    void ShowHome(bool firstRun) {
        app::BuildMainScene(*platform::SceneManager::GetActiveScene());
        Gui()->ReloadCamera();
        User().isFirstTimeOpen = firstRun;
        User().money = 12450;
        const auto& albums = Albums();
        User().albumBestScoreMap[albums[0].albumId] = albums[0].campaignConfig.min3StarScore;
        User().albumBestScoreMap[albums[1].albumId] = albums[1].campaignConfig.min1StarScore;
        MainScreen::Show();
        RunFor(1.0);
    }
    platform::Rect ScreenRect(platform::GameObject* go) {
        platform::Rect r;
        EXPECT_TRUE(go && platform::UiSystem::ScreenRectOf(go->transform()->rectTransform(), r));
        return r;
    }
    // Whether a tap at the object's centre reaches it (or one of its children) first.
    bool ReachedFirst(platform::GameObject* go) {
        std::vector<platform::RaycastResult> hits;
        platform::EventSystem::current()->InvalidateLayout();
        platform::EventSystem::current()->RaycastAll(ScreenRect(go).center(), hits);
        if (hits.empty() || !hits.front().gameObject) return false;
        for (auto* t = hits.front().gameObject->transform(); t; t = t->parent())
            if (t->gameObject() == go) return true;
        return false;
    }
    // Whether the ad is what a tap reaches first anywhere on the object (its corners and centre).
    bool UnderTheAd(platform::GameObject* go) {
        platform::Rect r = ScreenRect(go);
        const platform::Vec2 points[] = {r.center(),
                                         {r.x + 2, r.y + 2},
                                         {r.x + r.width - 2, r.y + 2},
                                         {r.x + 2, r.y + r.height - 2},
                                         {r.x + r.width - 2, r.y + r.height - 2}};
        std::vector<platform::RaycastResult> hits;
        platform::EventSystem::current()->InvalidateLayout();
        for (platform::Vec2 p : points) {
            platform::EventSystem::current()->RaycastAll(p, hits);
            if (hits.empty() || !hits.front().gameObject) continue;
            for (auto* t = hits.front().gameObject->transform(); t; t = t->parent())
                if (t->gameObject()->name() == "AdMRec") return true;
        }
        return false;
    }
};

TEST_F(HomeLookTest, AFirstRunPlayerSeesAllFourCardsWithoutScrolling) {
    ShowHome(true);
    auto cards = platform::ObjectPath::FindAll("**/MainScreen/**/AlbumCard");
    ASSERT_EQ(cards.size(), 4u);
    const float width = static_cast<float>(platform::Screen::width());
    for (auto* card : cards) {
        platform::Rect r = ScreenRect(card);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, width);
    }
    Screenshot("home_first_run.png");
}

TEST_F(HomeLookTest, TheSettingsControlsStayClearOfTheMediumRectangle) {
    StartAds({{"mrec", {{"fill", 1}}}});
    ShowHome(false);
    PopupSetting::Show(true);
    RunFor(1.0);
    ASSERT_TRUE(MRecVisible());
    for (const char* control :
         {"VolumeSlider/HandleArea/Handle", "SfxToggle", "VibrateToggle", "TimingOffsetMinus",
          "TimingOffsetPlus", "HomeButton", "CloseButton"}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(ReachedFirst(Find(std::string("**/PopupSetting/**/") + control)));
    }
    // Nor does the ad hide what the controls are for.
    auto labels = platform::ObjectPath::FindAll("**/PopupSetting/**/Label");
    ASSERT_EQ(labels.size(), 3u);
    labels.push_back(Find("**/PopupSetting/**/TimingOffsetLabel"));
    labels.push_back(Find("**/PopupSetting/**/TimingOffsetValue"));
    for (auto* label : labels) {
        SCOPED_TRACE(label->transform()->parent()->gameObject()->name());
        EXPECT_FALSE(UnderTheAd(label));
    }
    Screenshot("home_settings_with_ads.png");
}

TEST_F(HomeLookTest, EveryCardButtonStaysClearOfTheMediumRectangleAndTheBanners) {
    StartAds(
        {{"mrec", {{"fill", 1}}}, {"banner", {{"fill", 1}}}, {"networkBanner", {{"fill", 1}}}});
    ShowHome(true);
    // The collapsible banner opens expanded and holds the rectangle back until it collapses.
    RunFor(platform::HouseBannerView::kAutoCollapseSeconds + 0.5);
    ASSERT_TRUE(MRecVisible());
    auto cards = platform::ObjectPath::FindAll("**/MainScreen/**/AlbumCard");
    ASSERT_EQ(cards.size(), 4u);
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (const char* button : {"PlayButton", "CampaignButton", "PreviewButton"}) {
            SCOPED_TRACE(std::to_string(i) + " " + button);
            EXPECT_TRUE(ReachedFirst(cards[i]->transform()->Find(button)->gameObject()));
        }
    Screenshot("home_with_ads.png");
}

TEST_F(HomeLookTest, HomeScreenAndSettingsPictures) {
    ShowHome(false);
    Screenshot("home_main.png");
    // As the main screen's settings button opens it.
    Tap("**/MainScreen/**/SettingButton");
    RunFor(1.0);
    Screenshot("home_settings.png");
}

}  // namespace
}  // namespace lt::testing
