// Layout groups put their children where the padding, spacing, alignment and sizes say.
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/horizontal_layout_group.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Builds small trees of rectangles under one canvas, lets a layout group arrange them and compares
// the resulting world rectangles with sums done by hand. Each test sets up the parent and its
// group, adds children, and calls Step before reading geometry, because the layout is applied
// during the step. Changing a setting or a text afterwards takes another Step before the new
// result can be read.
class LayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // World rectangle of an object (the canvas is 1:1 with the screen).
    static Rect At(RectTransform* rt) { return rt->WorldRect(); }
    // Children start at 10x10, so any other size seen later comes from the layout. With the
    // default flexW of -1 a child takes no share of leftover width, as "Fixed" shows in the
    // horizontal test.
    static RectTransform* Child(RectTransform* parent, const std::string& name, float prefW,
                                float prefH, float flexW = -1) {
        RectTransform* rt = MakeRect(name, parent, 0, 0, 10, 10);
        auto* le = rt->gameObject()->AddComponent<LayoutElement>();
        le->preferredWidth = prefW;
        le->preferredHeight = prefH;
        le->flexibleWidth = flexW;
        return rt;
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    RectTransform* box =
        MakeRect("Box", canvas->transform(), 100, 100, 300, 500);  // top at y = 600
    auto* v = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: children start at x 100 + 10 = 110 and are 300 - 10 -
    // 20 = 270 wide.
    v->padding = {10, 20, 30, 0};
    v->spacing = 5;
    // Forced expansion overrides the preferred width of 50, so both children fill the padded
    // width.
    v->childForceExpandWidth = true;
    // Expansion is off here so that the children keep their preferred heights of 40 and 60; the
    // unused space stays below B.
    v->childForceExpandHeight = false;
    RectTransform* a = Child(box, "A", 50, 40);
    RectTransform* b = Child(box, "B", 50, 60);
    Step();
    EXPECT_EQ(At(a), (Rect{110, 530, 270, 40}));  // 600 - 30 - 40
    EXPECT_EQ(At(b), (Rect{110, 465, 270, 60}));  // 530 - 5 - 60
}

TEST_F(LayoutTest, HorizontalGroupSharesLeftoverByFlexibleWeightAndAlignsCrossAxis) {
    RectTransform* bar = MakeRect("Bar", canvas->transform(), 0, 0, 600, 100);
    auto* h = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    // On the cross axis the 50 px children are centred in the 100 px bar, which gives y = 25.
    h->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* fixed = Child(bar, "Fixed", 100, 50);
    RectTransform* one = Child(bar, "One", 50, 50, 1);
    RectTransform* three = Child(bar, "Three", 50, 50, 3);
    Step();
    // Leftover 600 - (100 + 50 + 50 + 20) = 380, split 1 : 3.
    EXPECT_EQ(At(fixed), (Rect{0, 25, 100, 50}));
    // One quarter of the leftover is 95, so the width is 50 + 95 = 145, starting after the first
    // child and a gap at 100 + 10.
    EXPECT_EQ(At(one), (Rect{110, 25, 145, 50}));
    // Three quarters are 285, so the width is 50 + 285 = 335; starting at 265 it ends exactly at
    // the bar's right edge, 600.
    EXPECT_EQ(At(three), (Rect{265, 25, 335, 50}));
}

TEST_F(LayoutTest, GroupWithoutFlexibleChildrenAlignsTheBlock) {
    RectTransform* bar = MakeRect("Bar", canvas->transform(), 0, 0, 600, 100);
    auto* h = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    h->childAlignment = TextAnchor::UpperRight;
    RectTransform* a = Child(bar, "A", 100, 40);
    Step();
    // Nobody takes the leftover 500 px, so right alignment puts all of it before the child.
    EXPECT_FLOAT_EQ(At(a).x, 500);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform* grid = MakeRect("Grid", canvas->transform(), 0, 0, 400, 400);  // top at 400
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells in three columns make a row of three and a row of two. Cell 3 opens the second
    // row at y = 400 - 50 - 20 - 50 = 280.
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("C" + std::to_string(i), grid, 0, 0, 1, 1));
    Step();
    EXPECT_EQ(At(cells[0]), (Rect{0, 350, 100, 50}));
    EXPECT_EQ(At(cells[2]), (Rect{220, 350, 100, 50}));
    EXPECT_EQ(At(cells[3]), (Rect{0, 280, 100, 50}));
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    Step();
    // Only the filling direction flips. The block of 3 * 100 + 2 * 10 = 320 px stays at the left
    // of the 400 px grid, so the first cell lands at 220 and not at 300.
    EXPECT_EQ(At(cells[0]).x, 220);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListWithItsRowsAndIgnoredChildrenStayPut) {
    RectTransform* content = MakeRect("Content", canvas->transform(), 0, 700, 300, 0);
    // With the pivot at the top left, added height extends the list downwards.
    content->SetPivot({0, 1});
    auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Child(content, "Row" + std::to_string(i), 300, 100);
    RectTransform* badge = Child(content, "Badge", 30, 30);
    badge->gameObject()->GetComponent<LayoutElement>()->ignoreLayoutFlag = true;
    Step();
    // Four rows of 100 and three gaps of 10.
    EXPECT_FLOAT_EQ(content->rect().height, 430);   // the badge's 30 would make it 470
    EXPECT_EQ(badge->sizeDelta(), (Vec2{10, 10}));  // as put by hand
}

TEST_F(LayoutTest, WrappedTextReportsItsHeightAtTheWidthItIsGiven) {
    RectTransform* column = MakeRect("Column", canvas->transform(), 0, 0, 200, 600);
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    auto* text = MakeRect("Text", column, 0, 0, 10, 10)->gameObject()->AddComponent<Text>();
    text->fontSize = 30;
    text->text = "one";
    Step();
    // Measured before the text changes, since the next step resizes the same rectangle.
    float oneLine = text->rectTransform()->rect().height;
    text->text = "one two three four five six seven eight nine ten";
    Step();
    float wrapped = text->rectTransform()->rect().height;
    EXPECT_GT(oneLine, 20);
    // Comparing with the measured single line keeps the check free of the font's exact metrics.
    EXPECT_GT(wrapped, 2.5f * oneLine);
    EXPECT_LE(text->preferredWidth(), 10000);
    EXPECT_GT(text->preferredWidth(), 200);  // unwrapped it would not fit
}

}  // namespace
}  // namespace lt::testing
