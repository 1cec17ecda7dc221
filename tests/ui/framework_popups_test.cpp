// The toast, the no-connection popup, the tutorial popup and the loading overlay's bar.
#include <gtest/gtest.h>

#include "platform/time.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_no_internet.hpp"
#include "ui/popup_notification.hpp"
#include "ui/popup_tutorial.hpp"
#include "ui/ui_loading.hpp"

namespace lt::testing {
namespace {

using FrameworkPopupsTest = UiWorld;

TEST_F(FrameworkPopupsTest, TheToastShowsItsMessageAndClosesAfterItsDurationOfRealTime) {
    PopupNotification::Show("No reward video available! Try again later.", 3);
    auto* toast = dynamic_cast<PopupNotification*>(Gui()->GetPanel(UiPanelType::PopupNotification));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->txtMessage->text, "No reward video available! Try again later.");
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNotification));
    // A paused game (the toast under a popup that paused it) does not keep it up: it would
    // stay for good and block the popup queue.
    platform::Time::SetTimeScale(0);
    // 2.9 s is just short of the 3 s duration; the 0.15 s that follow bring the total to 3.05 s.
    RunFor(2.9);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNotification));
    RunFor(0.15);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNotification));
    // Closing takes the panel off the open list at once, but its object stays active until the
    // out-animation is over, hence the extra wait.
    RunFor(0.5);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
    platform::Time::SetTimeScale(1);
}

// The first toast is due to close at 1.0 s. The second is shown at 0.8 s and so is due at 1.8 s.
// The check at 1.3 s falls between the two, and the one at 1.9 s after both. A single close in the
// trace confirms that the first timer did not fire as well.
TEST_F(FrameworkPopupsTest, ShowingTheToastAgainRestartsItsTime) {
    PopupNotification::Show("First", 1);
    RunFor(0.8);
    PopupNotification::Show("Second", 1);
    RunFor(0.5);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNotification))
        << "the first close must not end the second toast";
    RunFor(0.6);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNotification));
    EXPECT_EQ(PanelEvents("panel_close").size(), 1u);
}

// Checked on both sides of the limit, at 2.95 s and at 3.05 s.
TEST_F(FrameworkPopupsTest, TheNoConnectionPopupClosesAfterThreeSeconds) {
    PopupNoInternet::Show();
    ASSERT_TRUE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
    RunFor(2.95);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
    RunFor(0.1);
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
}

// The first show would close itself at 3 s. It is closed by a tap at about 1 s and shown again at
// about 2 s, so the check at about 3.5 s lies after the old deadline and before the new one at 5
// s. The one close traced is the tap's.
TEST_F(FrameworkPopupsTest, ClosingEarlyCancelsTheTimedClose) {
    PopupNoInternet::Show();
    RunFor(1);
    Tap("**/PopupNoInternet/**/CloseButton");
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
    RunFor(1);
    PopupNoInternet::Show();
    RunFor(1.5);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupNoInternet))
        << "the first show's close was cancelled";
    EXPECT_EQ(PanelEvents("panel_close").size(), 1u);
}

// Instance is set by Show and empty again after the close, so code that tests it can tell whether
// the popup is up.
TEST_F(FrameworkPopupsTest, TheTutorialPopupKeepsItsInstanceWhileOpen) {
    EXPECT_FALSE(PopupTutorial::Instance);
    PopupTutorial::Show();
    ASSERT_TRUE(PopupTutorial::Instance);
    EXPECT_EQ(PopupTutorial::Instance.get(), Gui()->GetTopPopup());
    RunFor(0.4);  // taps pass through while it is still transparent
    Tap("**/PopupTutorial/**/OkButton");
    EXPECT_FALSE(PopupTutorial::Instance);
}

TEST_F(FrameworkPopupsTest, TheLoadingBarMovesAtItsSpeedAndTheCounterFollowsIt) {
    UILoading* loading = Gui()->loadingUi.get();
    ASSERT_TRUE(loading);
    loading->SetProgressImmediate(0);
    // The second argument is a speed in bar lengths per second, not a duration: 0.3 for one second
    // moves the bar from 0 to 0.3, well short of the 0.9 target.
    loading->Progress(0.9f, 0.3f);
    RunFor(1);
    EXPECT_NEAR(loading->progress(), 0.3f, 0.02f);
    // A new target ends the running animation and continues from where the bar is.
    loading->Progress(1, 5);
    // 0.3 + 0.1 * 5 = 0.8. Another 0.1 s would give 1.3, so the next check also shows that the bar
    // stops at its target.
    RunFor(0.1);
    EXPECT_NEAR(loading->progress(), 0.8f, 0.03f);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(loading->progress(), 1);
    EXPECT_EQ(loading->viewCount->text, "666K");
    loading->SetProgressImmediate(0.5f);
    EXPECT_EQ(loading->viewCount->text, "333K");
    // Half a second without change shows that setting the value directly leaves no animation
    // running.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(loading->progress(), 0.5f);
    // A load that starts from a paused game still shows progress.
    platform::Time::SetTimeScale(0);
    loading->Progress(0.8f, 1);
    // With the time scale at 0 the bar still goes from 0.5 to 0.5 + 0.2 * 1 = 0.7, so it has to
    // follow unscaled time.
    RunFor(0.2);
    EXPECT_NEAR(loading->progress(), 0.7f, 0.03f);
}

// The count is value * 666000, written in full below a thousand and in K above: 0.0015 gives 999
// and 0.5 gives 333K. A value over 1 is held at the full count.
TEST(UILoadingCounter, CountsToSixHundredSixtySixThousandAsTheBarFills) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},       {0.001f, "666"}, {0.0015f, "999"},
                          {0.5f, "333K"}, {1, "666K"},     {1.5f, "666K"}};
    for (const Case& c : cases) EXPECT_EQ(UILoading::CounterText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace lt::testing
