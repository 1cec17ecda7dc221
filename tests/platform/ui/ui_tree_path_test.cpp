// PATHs through interface trees as the game builds them, and tapping what they name.
#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Every test starts from the same tree: Gui/PlayScreen holds a TrackBar with four buttons that
// share the name TrackButton, and a PauseButton beside the bar. Since the names are equal, a path
// needs an index to pick one track button, and `clicked` records which of them were pressed, in
// order.
class UiTreePathTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = DefaultControls::CreateCanvas("Gui");
        RectTransform* screen = DefaultControls::CreateRect("PlayScreen", canvas->transform(),
                                                            {0, 0}, {1, 1}, {0, 0}, {0, 0});
        RectTransform* bar =
            DefaultControls::CreateRect("TrackBar", screen, {0, 0}, {1, 0}, {0, 150}, {0, 200});
        DefaultControls::Resources res;
        for (int i = 0; i < 4; ++i) {
            Button* b = DefaultControls::CreateButton("TrackButton", bar,
                                                      "Track " + std::to_string(i), res);
            // For i = 0..3 the x offsets come out as -600, -200, 200 and 600, so each button has a
            // point of its own to tap.
            b->rectTransform()->SetAnchoredPosition({-600.0f + 400.0f * i, 0});
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        DefaultControls::CreateButton("PauseButton", screen, "II", res)
            ->rectTransform()
            ->SetAnchoredPosition({0, 400});
        Step();
    }
    std::vector<int> clicked;
};

TEST_F(UiTreePathTest, IndexedAndAnyDepthStepsFindTheButtonsAPlayerSees) {
    EXPECT_EQ(ObjectPath::FindAll("**/TrackButton").size(), 4u);
    // Indices count from zero, so [2] is the button labelled "Track 2". The inner ** stands for
    // the TrackBar level.
    GameObject* third = ObjectPath::Find("**/PlayScreen/**/TrackButton[2]");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text,
              "Track 2");
    // Ties the two lookups together: index 3 in a path and entry 3 of FindAll must be the same
    // object.
    EXPECT_EQ(ObjectPath::Find("Gui/PlayScreen/TrackBar/TrackButton[3]/Label")->ParentObject(),
              ObjectPath::FindAll("**/TrackButton")[3]);
    EXPECT_EQ(ObjectPath::Find("**/TrackButton[4]"), nullptr);

    third->SetActive(false);  // hidden buttons are not there for a player
    EXPECT_EQ(ObjectPath::FindAll("**/TrackButton").size(), 3u);
    EXPECT_NE(ObjectPath::Find("**/TrackButton[2]"), third);
}

TEST_F(UiTreePathTest, TappingByPathClicksThatButton) {
    TapPath("**/TrackButton[1]");
    TapPath("**/PlayScreen/PauseButton");
    TapPath("**/TrackButton[3]/Label");  // the label is inside the button: the button clicks
    // PauseButton has no listener here, so its tap must leave no entry between 1 and 3.
    EXPECT_EQ(clicked, (std::vector<int>{1, 3}));
}

TEST_F(UiTreePathTest, ACoveredButtonIsReportedWithWhatCoversIt) {
    GameObject* target = ObjectPath::Find("**/TrackButton[0]");
    Canvas* popup = DefaultControls::CreateCanvas("Popup", 10);
    DefaultControls::CreateImage("Blocker", popup->transform(), nullptr)
        ->rectTransform()
        ->StretchToParent();
    UiSystem::Rebuild();
    Vec2 p;
    // A covered button still has a screen point; it is Reaches that turns it down, naming the
    // blocker's path.
    ASSERT_TRUE(PointerTarget::ScreenPointOf(target, p));
    std::string error;
    EXPECT_FALSE(PointerTarget::Reaches(target, p, error));
    EXPECT_NE(error.find("Popup/Blocker"), std::string::npos) << error;
}

}  // namespace
}  // namespace lt::testing
