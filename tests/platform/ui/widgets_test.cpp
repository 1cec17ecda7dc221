// Sliders, toggles and scroll views under the pointer.
#include <gtest/gtest.h>

#include "platform/ui/default_controls.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

class WidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
    DefaultControls::Resources res;
};

TEST_F(WidgetsTest, SliderFollowsThePointerAndPlacesItsFill) {
    Slider* slider = DefaultControls::CreateSlider("Volume", canvas->transform(), res);
    // The checks below rest on these numbers: 640 is the centre, and half of the width 520 on
    // either side gives 380 and 900.
    slider->rectTransform()->SetAnchoredPosition({0, 0});  // centred: 380..900 x
    slider->rectTransform()->SetSizeDelta({520, 56});
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Step();
    // 130 of the 520 units along the slider is 0.25; the move to 390 below gives 0.75.
    Down({380 + 130, 360});  // a press jumps to the point
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
    MoveTo({380 + 390, 360});  // no threshold: the knob follows at once
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3);
    // Far past the right end at 900, so the value stops at 1. Letting go at the same point changes
    // nothing more, which leaves three reported values: 0.25, 0.75 and 1.
    MoveTo({2000, 360});
    Up({2000, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1);
    EXPECT_EQ(seen.size(), 3u);

    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // Whole numbers turn 3.4 into 3, and the handle's anchor is the share of the range: 3 of 10 is
    // 0.3.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_NEAR(slider->handleRect->anchorMin().x, 0.3f, 1e-6);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
    Toggle* a = DefaultControls::CreateToggle("A", canvas->transform(), "A", res);
    Toggle* b = DefaultControls::CreateToggle("B", canvas->transform(), "B", res);
    b->rectTransform()->SetAnchoredPosition({0, -200});
    std::vector<bool> aSeen;
    a->onValueChanged.AddListener([&](bool on) { aSeen.push_back(on); });
    Step();
    TapPath("Canvas/A");
    // A new toggle starts on, so the first tap turns it off and the second turns it on again.
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->enabled());  // the check mark shows the state
    TapPath("Canvas/A");
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(aSeen, (std::vector<bool>{false, true}));

    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);
    // Both are on before they join, a after its second tap and b as it was created, so the group
    // has to turn one off. Which one is left open.
    EXPECT_TRUE(a->isOn() != b->isOn());
    TapPath("Canvas/B");
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    TapPath("Canvas/B");  // the last one on stays on
    EXPECT_TRUE(b->isOn());
}

TEST_F(WidgetsTest, ScrollViewDragsItsContentAndSpringsBackInsideItsBounds) {
    ScrollRect* list = DefaultControls::CreateVerticalList("List", canvas->transform(), 0, 0);
    list->rectTransform()->SetSizeDelta({400, 300});  // centred: y 210..510
    for (int i = 0; i < 10; ++i) {
        Image* row = MakeImage("Row" + std::to_string(i), list->content.get(), 0, 0, 400, 100);
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
    }
    Step(2);
    RectTransform* content = list->content.get();
    // Ten rows of 100 with nothing between them. Against a view 300 high that leaves 700 to
    // scroll, the offset expected for the bottom at the end of the test.
    EXPECT_FLOAT_EQ(content->rect().height, 1000);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3);  // at the top

    // Without inertia the content stops where the drag leaves it, so the offset can be compared
    // with the 200 the pointer travelled.
    list->inertia = false;
    Drag({640, 300}, {640, 500}, 8);  // pull the content up by 200
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
    Drag({640, 300}, {640, 100}, 8);  // pull down past the top: it stretches, then springs back
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    list->inertia = true;  // a flick coasts on after the finger lifts
    Drag({640, 300}, {640, 400}, 2);
    // Read before any further step, so that whatever is added afterwards comes from coasting and
    // not from the drag.
    float atRelease = content->anchoredPosition().y;
    Step(10);
    EXPECT_GT(content->anchoredPosition().y, atRelease + 5);

    list->SetVerticalNormalizedPosition(0);  // the bottom
    EXPECT_NEAR(content->anchoredPosition().y, 700, 0.5f);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-3);
}

}  // namespace
}  // namespace lt::testing
