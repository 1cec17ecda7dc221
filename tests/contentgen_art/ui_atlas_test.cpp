// The UI atlas description matches its page: every piece the screens need is there, inside the
// page, not overlapping another, with slice borders that leave a middle to stretch.
#include "art_test_support.hpp"

namespace art_test {
namespace {

// Writes the UI atlas once for the whole suite, reads its JSON description and its PNG page back
// from disk, and checks one against the other. The tests share the static page, file list and
// description, so none of them may leave the shared state changed for the next. Some tests look
// only at the description, while others follow its rectangles into the pixels of the page to see
// that something is drawn there and that the stretchable middle is uniform.
class UiAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new ScratchDir("ui");
        // The atlas has to be written before the two reads below, which open the files this call
        // leaves in the scratch folder.
        files = WriteUiAtlas(dir->Path());
        json = ReadJson(dir->Path() / "ui/ui_atlas.json");
        page = new Png(ReadPng(dir->Path() / "ui/ui_atlas.png"));
    }
    static void TearDownTestSuite() {
        delete page;
        delete dir;
    }
    // Held by pointer so that the folder and the page come into being in SetUpTestSuite rather
    // than at static initialization, and go away at a known point in TearDownTestSuite.
    static inline ScratchDir* dir = nullptr;
    static inline Png* page = nullptr;
    static inline std::vector<std::string> files;
    static inline nlohmann::json json;
};

TEST_F(UiAtlas, DescribesItsPage) {
    // Comparing vectors checks the order too: the page comes first, then its description, both
    // relative to the output folder.
    EXPECT_EQ(files, (std::vector<std::string>{"ui/ui_atlas.png", "ui/ui_atlas.json"}));
    EXPECT_EQ(json["image"], "ui_atlas.png");
    EXPECT_EQ(json["width"], page->width);
    EXPECT_EQ(json["height"], page->height);
}

TEST_F(UiAtlas, HoldsThePiecesTheScreensUse) {
    const char* required[] = {"panel",
                              "title_bar",
                              "button_primary",
                              "button_secondary",
                              "button_close",
                              "toggle_on",
                              "toggle_off",
                              "slider_track",
                              "slider_fill",
                              "slider_knob",
                              "star_full",
                              "star_empty",
                              "coin",
                              "key",
                              "gift",
                              "chest_closed",
                              "chest_open",
                              "wheel",
                              "wheel_pointer",
                              "arrow_left",
                              "arrow_right",
                              "arrow_up",
                              "arrow_down",
                              "hand_point",
                              "badge_dot",
                              "icon_settings",
                              "icon_pause",
                              "icon_play",
                              "icon_home",
                              "icon_no_ads",
                              "icon_lock",
                              "icon_ad",
                              "icon_mute",
                              "icon_solo",
                              "icon_clear",
                              "radial_ring",
                              "glow",
                              "grade_perfect",
                              "grade_great",
                              "grade_good",
                              "grade_miss",
                              "indicator_start",
                              "indicator_wait",
                              "indicator_tap",
                              "tier_1",
                              "tier_5",
                              "performer_shadow",
                              "stage_highlight"};
    // Looks names up with contains, because operator[] on this non-const JSON would insert a null
    // sprite for a missing name and leave it there for the tests that follow. EXPECT lets one run
    // list every missing piece.
    for (const char* name : required) EXPECT_TRUE(json["sprites"].contains(name)) << name;
}

TEST_F(UiAtlas, SpritesLieInsideThePageWithoutOverlapAndAreDrawn) {
    struct Rect {
        std::string name;
        int x, y, w, h;
    };
    std::vector<Rect> rects;
    for (const auto& [name, s] : json["sprites"].items()) {
        const Rect r{name, s["x"], s["y"], s["w"], s["h"]};
        // Right and bottom edges are exclusive, so a sprite may touch the page's border: x 240
        // with width 16 fits a page 256 wide, x 241 does not.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= page->width &&
                    r.y + r.h <= page->height)
            << name;
        // The order is left, top, right, bottom: entries 0 and 2 are taken from the width, 1 and 3
        // from the height.
        const auto& b = s["border"];
        ASSERT_EQ(b.size(), 4u) << name;
        // Strictly less, so that at least one column is left: borders of 16 and 16 fail on a
        // sprite 32 wide, 15 and 16 pass.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), r.w)
            << name << " leaves no middle column to stretch";
        EXPECT_LT(b[1].get<int>() + b[3].get<int>(), r.h)
            << name << " leaves no middle row to stretch";
        const double px = s["pivot"][0], py = s["pivot"][1];
        EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << name;
        int opaque = 0;
        // The top byte of a pixel is its alpha, so even a faintly visible pixel counts as drawn.
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) opaque += (page->At(x, y) >> 24) > 0;
        // More than a fiftieth of the area must be drawn: a 64 by 64 sprite has 4096 pixels, 4096
        // / 50 is 81, so it needs at least 82. Under 50 pixels the division gives 0 and one drawn
        // pixel is enough.
        EXPECT_GT(opaque, r.w * r.h / 50) << name << " is (almost) empty";
        rects.push_back(r);
    }
    // Starting j after i compares each pair once and never a sprite with itself.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i], &b = rects[j];
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Touching is allowed: x 0 with width 10 and x 10 do not overlap.
            const bool apart =
                a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST_F(UiAtlas, SlicedPanelsStretchWithoutSeams) {
    // In a 9-slice the middle column repeats: every column of the middle of "panel" is the same.
    const auto& s = json["sprites"]["panel"];
    const int x = s["x"], y = s["y"], w = s["w"], h = s["h"], l = s["border"][0],
              r = s["border"][2];
    // Each row is compared with its own first middle column, so colours may change down the panel
    // but not across it. With x 0, width 48 and borders of 16, columns 16 to 31 are checked
    // against column 16.
    for (int row = y; row < y + h; ++row)
        for (int col = x + l; col < x + w - r; ++col)
            ASSERT_EQ(page->At(col, row), page->At(x + l, row)) << row;
}

}  // namespace
}  // namespace art_test
