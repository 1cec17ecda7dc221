// Utils::SnapTo brings a child of a scroll view to the view's origin; HasElementAtMousePos
// says whether the interface is under the pointer.
#include <gtest/gtest.h>

#include "foundation/utils.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

class SnapToTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        list = DefaultControls::CreateVerticalList("List", canvas->transform(), 10, 0);
        list->rectTransform()->SetSizeDelta({400, 300});
        for (int i = 0; i < 8; ++i) {
            Image* row = MakeImage("Row" + std::to_string(i), list->content.get(), 0, 0, 400, 100);
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
        }
        Step(2);
    }
    ScrollRect* list = nullptr;
};

TEST_F(SnapToTest, TargetsTableAndTweenedSnapCompletesOnce) {
    // The content starts at anchored (0, 0), its top on the view's top edge (y 150 in the
    // view's space); row i's pivot (its lower-left corner) sits at y 50 - 110 i. The target is
    // the content's position minus the row's, in the view's space: y 100 + 110 i, x unchanged.
    struct Case {
        int row;
        float y;
    } cases[] = {{0, 100}, {2, 320}, {7, 870}};
    auto* content = list->content.get();
    for (auto& c : cases) {
        content->SetAnchoredPosition({0, 0});
        int done = 0;
        Utils::SnapTo(list, static_cast<RectTransform*>(content->GetChild(c.row)), 0, 0,
                      [&] { ++done; });
        EXPECT_NEAR(content->anchoredPosition().y, c.y, 1e-2) << "row " << c.row;
        EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-4);
        EXPECT_EQ(done, 1);
    }
    content->SetAnchoredPosition({0, 0});
    int done = 0;
    Utils::SnapTo(list, static_cast<RectTransform*>(content->GetChild(2)), 0.5f, 0.25f,
                  [&] { ++done; });
    RunFor(0.2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);  // still in its delay
    RunFor(0.7);
    EXPECT_NEAR(content->anchoredPosition().y, 320, 1e-2);
    EXPECT_EQ(done, 1);
}

TEST_F(SnapToTest, HorizontalOnlyViewsKeepTheirY) {
    list->vertical = false;
    list->horizontal = true;
    auto* content = list->content.get();
    content->SetAnchoredPosition({0, 33});
    Utils::SnapTo(list, static_cast<RectTransform*>(content->GetChild(3)), 0, 0, nullptr);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 33);
    EXPECT_NEAR(content->anchoredPosition().x, 200,
                1e-2);  // the row's left edge to the view's centre
}

class PointerOverInterfaceTest : public UiFixture {};

TEST_F(PointerOverInterfaceTest, HitsOnTheIgnoreRaycastLayerDoNotCount) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), 0, 0, 200, 200);
    MoveTo({100, 100});
    EXPECT_TRUE(Utils::HasElementAtMousePos());
    panel->gameObject()->layer = LayerMask::NameToLayer("Ignore Raycast");
    Step();
    EXPECT_FALSE(Utils::HasElementAtMousePos());
    MoveTo({300, 300});
    panel->gameObject()->layer = 0;
    Step();
    EXPECT_FALSE(Utils::HasElementAtMousePos());
}

}  // namespace
}  // namespace lt::testing
