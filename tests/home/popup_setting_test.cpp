// The settings popup: every change is written into the saved settings at once and announced;
// the home button, the close callback and the medium-rectangle ad follow how it was opened.
#include "home/popup_setting.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "home/medium_rectangle_ad.hpp"
#include "home_world.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/object_path.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/gui_manager.hpp"
#include "ui/panel_anim.hpp"

namespace lt::testing {
namespace {

class PopupSettingTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        // Listeners are keyed by owner and number. Number 1 counts announcements for the whole
        // test; single tests add 2 and 3, so each can be removed by itself.
        Hub()->OnUpdateSetting.AddListener(this, 1, [this] { ++settingUpdates; });
    }
    void TearDown() override {
        Hub()->OnUpdateSetting.RemoveListener(this, 1);
        HomeWorld::TearDown();
    }
    PopupSetting* Open(bool home = false, std::function<void()> onShow = {},
                       std::function<void()> onClose = {}) {
        PopupSetting::Show(home, std::move(onShow), std::move(onClose));
        Step();
        return PopupSetting::Instance.get();
    }
    // False both for an object that is not there and for one that is hidden.
    bool Shows(const std::string& path) {
        auto* go = platform::ObjectPath::Find(path);
        return go && go->activeInHierarchy();
    }
    int settingUpdates = 0;
};

TEST_F(PopupSettingTest, TheSfxSwitchSetsAnyPositiveVolumeToZeroAndZeroToExactlyOne) {
    // A volume that is neither 0 nor 1 shows that the switch does not remember it: 0.35 becomes 0
    // and then 1.
    Setting().soundVolume = 0.35f;
    PopupSetting* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->sfxOn->activeSelf());
    EXPECT_FALSE(popup->sfxOff->activeSelf());

    Tap("**/PopupSetting/**/SfxToggle");
    EXPECT_EQ(Setting().soundVolume, 0.0f);
    EXPECT_FALSE(popup->sfxOn->activeSelf());
    EXPECT_TRUE(popup->sfxOff->activeSelf());
    EXPECT_EQ(settingUpdates, 1);

    Tap("**/PopupSetting/**/SfxToggle");
    EXPECT_EQ(Setting().soundVolume, 1.0f);
    EXPECT_TRUE(popup->sfxOn->activeSelf());
    EXPECT_EQ(settingUpdates, 2);
}

TEST_F(PopupSettingTest, TheVibrationSwitchInvertsTheSettingAndItsPictures) {
    Setting().haptic = true;
    PopupSetting* popup = Open();
    ASSERT_TRUE(popup);
    Tap("**/PopupSetting/**/VibrateToggle");
    EXPECT_FALSE(Setting().haptic);
    EXPECT_FALSE(popup->vibrateOn->activeSelf());
    EXPECT_TRUE(popup->vibrateOff->activeSelf());
    EXPECT_EQ(settingUpdates, 1);
}

TEST_F(PopupSettingTest, DraggingTheSliderWritesEveryValueAndAnnouncesEachChange) {
    Setting().masterVolume = 1.0f;
    PopupSetting* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->volumeSlider->value(), 1.0f);

    // The callback reads the setting during the announcement, so a value announced before it was
    // stored would show up as a stale entry.
    std::vector<float> written;
    Hub()->OnUpdateSetting.AddListener(
        this, 2, [this, &written] { written.push_back(Setting().masterVolume); });
    platform::GameObject* slider = Find("**/PopupSetting/**/VolumeSlider");
    platform::Rect r;
    ASSERT_TRUE(platform::UiSystem::ScreenRectOf(slider->transform()->rectTransform(), r));
    const float y = r.center().y;
    // Pressing at 90% of the width moves away from the starting 1.0; four moves follow down to
    // 10%, each in a frame of its own.
    PointerDown({r.x + r.width * 0.9f, y});
    for (float f : {0.7f, 0.5f, 0.3f, 0.1f}) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::PointerMove;
        e.position = {r.x + r.width * f, y};
        platform::Input::Enqueue(e);
        Step();
    }
    PointerUp({r.x + r.width * 0.1f, y});
    // Removed before the assertions, which may return early: the callback holds a reference to the
    // local vector.
    Hub()->OnUpdateSetting.RemoveListener(this, 2);

    // The press and the moves make five positions; one of them may go without a value of its own.
    ASSERT_GE(written.size(), 4u);
    for (std::size_t i = 1; i < written.size(); ++i) EXPECT_LT(written[i], written[i - 1]);
    EXPECT_EQ(settingUpdates, static_cast<int>(written.size()));
    EXPECT_FLOAT_EQ(Setting().masterVolume, popup->volumeSlider->value());
    EXPECT_LT(Setting().masterVolume, 0.25f);
}

TEST_F(PopupSettingTest, AVolumeFromCodeIsKeptInsideZeroToOne) {
    PopupSetting* popup = Open();
    ASSERT_TRUE(popup);
    popup->SetVolume(3.0f);
    EXPECT_EQ(Setting().masterVolume, 1.0f);
    popup->SetVolume(-1.0f);
    EXPECT_EQ(Setting().masterVolume, 0.0f);
    // NaN fails all ordered comparisons, so a clamp built on them can let it through; the stored
    // volume must still be an ordinary number.
    popup->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Setting().masterVolume, 0.0f);
}

TEST_F(PopupSettingTest, TheHomeButtonShowsOnlyWhenAskedFor) {
    Open(false);
    EXPECT_FALSE(Shows("**/PopupSetting/**/HomeButton"));
    PopupSetting::Instance->Close();
    // Gives the closing animation time to end before the popup is opened again.
    RunFor(0.5);
    Open(true);
    EXPECT_TRUE(Shows("**/PopupSetting/**/HomeButton"));
}

TEST_F(PopupSettingTest, OnShowRunsOnceItHasAppearedAndOnCloseOnceItIsDismissed) {
    // Each flag starts as the opposite of what is expected, so a callback that does not run cannot
    // pass.
    bool openAtShow = false, openAtClose = true, instanceAtClose = true;
    int shows = 0, closes = 0;
    PopupSetting* popup = Open(
        true,
        [&] {
            ++shows;
            openAtShow = Gui()->IsOpen(UiPanelType::PopupSetting) && PopupSetting::Instance;
        },
        [&] {
            ++closes;
            openAtClose = Gui()->IsOpen(UiPanelType::PopupSetting);
            instanceAtClose = static_cast<bool>(PopupSetting::Instance);
        });
    ASSERT_TRUE(popup);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(openAtShow);
    EXPECT_EQ(closes, 0);
    Tap("**/PopupSetting/**/CloseButton");
    // The callback runs after the popup has left the manager's open panels and Instance has been
    // cleared, so it must not reach for the popup through either.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(openAtClose);
    EXPECT_FALSE(instanceAtClose);
}

TEST_F(PopupSettingTest,
       TheMediumRectangleIsUpWhileOpenAndHiddenOnCloseOnlyWhenTheHomeButtonStillShows) {
    StartAds();
    struct Case {
        const char* name;
        bool homeButton;
        bool outAnimation;
        bool visibleAfterClose;
    };
    const Case cases[] = {
        // The main screen's own ad stays.
        {"from the main screen", false, true, true},
        {"from a play screen", true, true, false},
        // Hidden at once by its Close, the home button no longer shows when the rule is checked.
        {"from a play screen without out-animation", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the ad that the case before may have left up, as the first one does, so its
        // return is the work of this popup.
        MediumRectangleAd::Hide();
        PopupSetting* popup = Open(c.homeButton);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(MRecVisible());
        // The animation setting belongs to the panel and is put back right after Close, so the
        // change does not reach a later case.
        auto saved = popup->panelAnimator->animOut;
        if (!c.outAnimation) popup->panelAnimator->animOut = AnimOutType::None;
        popup->Close();
        popup->panelAnimator->animOut = saved;
        // Read without stepping a frame. In the second case the out-animation still keeps the home
        // button active during Close, so the ad is hidden.
        EXPECT_EQ(MRecVisible(), c.visibleAfterClose);
        RunFor(0.5);
    }
}

TEST_F(PopupSettingTest, GoingHomeLoadsTheHomeSceneClosesAndThenAsksForTheBackToMenuInterstitial) {
    StartAds();
    PopupSetting* popup = Open(true);
    ASSERT_TRUE(popup);
    int loadsStarted = 0;
    // A start value other than 0, so the 0 expected below can only come from the callback.
    std::size_t adRequestsAtLoadStart = 99;
    // Counting requests when the load starts proves the order: none yet at that moment, one after
    // the tap.
    Hub()->OnStartLoadScene.AddListener(this, 3, [&] {
        ++loadsStarted;
        adRequestsAtLoadStart = AdLines("BackToMenu").size();
    });
    Tap("**/PopupSetting/**/HomeButton");
    Hub()->OnStartLoadScene.RemoveListener(this, 3);

    EXPECT_EQ(loadsStarted, 1);
    EXPECT_EQ(adRequestsAtLoadStart, 0u);
    ASSERT_EQ(AdLines("BackToMenu").size(), 1u);
    EXPECT_EQ(AdLines("BackToMenu")[0].value("countdown", true), false);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupSetting));
    EXPECT_FALSE(PopupSetting::Instance);
}

}  // namespace
}  // namespace lt::testing
