// Pictures from files, atlases and packed sheets: what a sprite of an atlas knows, loading on
// another thread, pictures packed together keeping their pixels, and clear reports for what is
// missing.
#include "platform/render/assets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/log.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/sdl/sdl_image_io.hpp"

namespace lt::testing {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// Gives each test its own temporary folder with one picture and two atlases over it, one well
// formed and one with a bad rect, and an empty asset cache.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path, so tests running side by side do not write over each
        // other's files.
        dir = fs::temp_directory_path() /
              ("lt_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "ui");
        // The cache is static. Without clearing it, sprites and remembered failures from an
        // earlier test could answer for this one's files.
        Assets::Clear();
        // Installed before anything is loaded, so that Assets can decode the PNG files.
        SdlImageIo::Install();
        PixelImage page(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* p = page.At(x, y);
                p[0] = x < 32 ? 255 : 0;  // left half red, right half blue
                p[2] = x < 32 ? 0 : 255;
                p[3] = 255;
            }
        std::string error;
        ASSERT_TRUE(SdlImageIo::SavePng(page, dir / "ui" / "page.png", error)) << error;
        // "Broken" spans x from 40 to 72, but the page is only 64 wide. The temporary stream
        // closes at the end of the statement, so the file is complete before a test reads it.
        std::ofstream(dir / "ui" / "atlas.json") << R"({"image": "page.png", "sprites": {
            "Red": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [4, 5, 6, 7], "pivot": [0.25, 0]},
            "Blue": {"x": 32, "y": 8, "w": 32, "h": 24},
            "Broken": {"x": 40, "y": 0, "w": 32, "h": 32}}})";
        // The same atlas without the bad entry, for the tests that need it to load.
        std::ofstream(dir / "ui" / "good.json") << R"({"image": "page.png", "sprites": {
            "Red": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [4, 5, 6, 7], "pivot": [0.25, 0]},
            "Blue": {"x": 32, "y": 8, "w": 32, "h": 24}}})";
    }
    void TearDown() override {
        Assets::Clear();
        fs::remove_all(dir);
    }
    std::string At(const std::string& rel) const { return (dir / rel).string(); }
    fs::path dir;
};

TEST_F(AssetsTest, AtlasSpritesCarryTheirRectBorderAndPivotAndShareOneTexture) {
    SpritePtr red = Assets::LoadSprite(At("ui/good") + "#Red");  // ".json" may be left out
    SpritePtr blue = Assets::LoadSprite(At("ui/good.json") + "#Blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->rect(), (Rect{0, 0, 32, 32}));
    // The four border numbers in the file are read in the order left, top, right, bottom.
    EXPECT_EQ(red->border.left, 4);
    EXPECT_EQ(red->border.top, 5);
    EXPECT_EQ(red->border.right, 6);
    EXPECT_EQ(red->border.bottom, 7);
    EXPECT_EQ(red->pivot, (Vec2{0.25f, 1}));  // the file's top edge is the sprite's y = 1
    EXPECT_EQ(red->texture(), blue->texture());
    // Column 40 lies in the right half of the page, which is blue.
    EXPECT_EQ(blue->texture()->pixels().At(40, 10)[2], 255);
    // v runs down the texture: the sprite's lower edge is its bottom row.
    EXPECT_FLOAT_EQ(blue->UvAt(0, 0).y, 1);
    // The sprite covers rows 8 to 32 of a texture 32 high, so its upper edge, 24 units up, is row
    // 8: v = 0.25.
    EXPECT_FLOAT_EQ(blue->UvAt(0, 24).y, 8.0f / 32);
    // Names come back sorted; the file lists Red first.
    EXPECT_EQ(Assets::AtlasSpriteNames(At("ui/good")), (std::vector<std::string>{"Blue", "Red"}));
}

TEST_F(AssetsTest, PreloadOnAnotherThreadFillsTheCacheTheMainThreadReads) {
    bool ok = false;
    std::string error;
    std::thread loader([&] { ok = Assets::Preload(At("ui/good.json"), &error); });
    // Joined at once: the test shows that a preload on one thread serves another, not that both
    // may load at the same time.
    loader.join();
    ASSERT_TRUE(ok) << error;
    auto a = Assets::LoadTexture(At("ui/page.png"));
    // The texture loaded by its own path and the one behind the atlas sprite are the same object.
    EXPECT_EQ(a, Assets::LoadSprite(At("ui/good#Red"))->texture());  // decoded once
}

TEST_F(AssetsTest, MissingFilesSpritesAndBadRectsAreReportedOnceWithTheirNames) {
    LogCapture log;
    // Counts the log lines containing a text, so a check can ask for exactly one report and not
    // just for any.
    auto mentions = [&](const std::string& part) {
        int n = 0;
        for (auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
        return n;
    };
    EXPECT_EQ(Assets::LoadSprite(At("ui/good#Green")), nullptr);
    // The repeat is deliberate: it has to fail again without adding a second line to the log.
    EXPECT_EQ(Assets::LoadSprite(At("ui/good#Green")), nullptr);
    EXPECT_EQ(mentions("has no sprite 'Green'"), 1);
    // Red itself is well formed in this atlas and fails only because of its neighbour.
    EXPECT_EQ(Assets::LoadSprite(At("ui/atlas#Red")),
              nullptr);  // one sprite outside its image spoils the atlas
    EXPECT_EQ(mentions("sprite 'Broken' lies outside its image"), 1);
    EXPECT_EQ(Assets::LoadSprite(At("covers/none.png")), nullptr);
    EXPECT_EQ(mentions("covers/none.png"), 1);
}

// Every texel different, so that a picture put in the wrong place or the wrong way shows.
PixelImage Numbered(int width, int height, std::uint8_t tag) {
    PixelImage img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = img.At(x, y);
            // The casts keep the low 8 bits, so in the 2100-wide picture column 256 has the same
            // red as column 0. The small pictures stay below that.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = tag;
            p[3] = static_cast<std::uint8_t>(128 + x + y);
        }
    return img;
}

// Compares all four channels, so a difference in alpha alone counts too.
bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) {
    return std::equal(a, a + 4, b);
}

TEST_F(AssetsTest, PicturesPreloadedAsASheetShareATextureWithTheirOwnPixelsAndEdges) {
    const std::vector<std::pair<std::string, PixelImage>> files = {
        {"icons/a.png", Numbered(10, 6, 1)},
        {"icons/b.png", Numbered(7, 9, 2)},
        {"icons/wide.png", Numbered(2100, 2, 3)},  // wider than a page: keeps its own texture
        {"icons/early.png", Numbered(5, 5, 4)}};
    fs::create_directories(dir / "icons");
    for (const auto& [name, image] : files) {
        std::string error;
        ASSERT_TRUE(SdlImageIo::SavePng(image, dir / name, error)) << error;
    }
    // Loaded before the sheet is built. The preload must not replace it, as the caller already
    // holds this sprite.
    SpritePtr early = Assets::LoadSprite(At("icons/early.png"));
    std::vector<std::string> paths;
    for (const auto& [name, image] : files) paths.push_back(At(name));
    std::string error;
    bool ok = false;
    std::thread loader([&] { ok = Assets::PreloadSheet(paths, &error); });
    loader.join();
    ASSERT_TRUE(ok) << error;

    EXPECT_EQ(Assets::LoadSprite(At("icons/early.png")), early);  // loaded before: left as it was
    SpritePtr a = Assets::LoadSprite(At("icons/a.png")), b = Assets::LoadSprite(At("icons/b.png"));
    SpritePtr wide = Assets::LoadSprite(At("icons/wide.png"));
    ASSERT_TRUE(a && b && wide);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_NE(wide->texture(), a->texture());
    EXPECT_EQ(wide->rect(), (Rect{0, 0, 2100, 2}));
    // A sprite from a sheet keeps the name of its own file, not of the page it was packed on.
    EXPECT_EQ(a->name(), Assets::Resolve(At("icons/a.png")).lexically_normal().string());
    // Only the first two files were packed together; the other two have been checked above.
    for (std::size_t i = 0; i < 2; ++i) {
        const PixelImage& source = files[i].second;
        const Sprite& sprite = i == 0 ? *a : *b;
        ASSERT_EQ(sprite.size(), (Vec2{float(source.width), float(source.height)}));
        const PixelImage& page = sprite.texture()->pixels();
        const int x0 = static_cast<int>(sprite.rect().x), y0 = static_cast<int>(sprite.rect().y);
        // The picture, and around it a ring of its own edge pixels.
        int wrong = 0;
        // Runs one pixel past the picture on each side, and the clamp maps those positions to the
        // nearest edge pixel: for a width of 10, columns -1 and 10 must repeat columns 0 and 9.
        // Filtering at a sprite's edge can read such neighbours, and without the ring it would
        // blend in the next picture.
        for (int y = -1; y <= source.height; ++y)
            for (int x = -1; x <= source.width; ++x)
                wrong += !SamePixel(page.At(x0 + x, y0 + y),
                                    source.At(std::clamp(x, 0, source.width - 1),
                                              std::clamp(y, 0, source.height - 1)));
        EXPECT_EQ(wrong, 0) << files[i].first;
    }
}

TEST_F(AssetsTest, ASheetWithAMissingPictureLoadsTheRestAndNamesTheMissingOne) {
    fs::create_directories(dir / "icons");
    std::string error;
    ASSERT_TRUE(SdlImageIo::SavePng(Numbered(4, 4, 1), dir / "icons" / "a.png", error)) << error;
    // Capturing starts before the preload, so the single report expected below covers the preload
    // and the later load together.
    LogCapture log;
    // The result is false as soon as one picture fails, but the others are cached all the same.
    EXPECT_FALSE(Assets::PreloadSheet({At("icons/a.png"), At("icons/none.png")}, &error));
    EXPECT_NE(error.find("icons/none.png"), std::string::npos) << error;
    EXPECT_NE(Assets::LoadSprite(At("icons/a.png")), nullptr);
    EXPECT_EQ(Assets::LoadSprite(At("icons/none.png")), nullptr);
    int reports = 0;
    for (auto& line : log.Lines()) reports += line.text.find("icons/none.png") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// More pictures than a page holds go on further pages; none overlaps another or its border.
TEST(SpriteSheetTest, PicturesBeyondAPageGoOnTheNextWithoutOverlapping) {
    // Pages are limited to 20 with a border of 1. A square then takes 10 by 10 and the tall one 5
    // by 19, while the big one would need 21 and fits on no page.
    const PixelImage square = Numbered(8, 8, 1), tall = Numbered(3, 17, 2),
                     tooBig = Numbered(19, 19, 3);
    const std::vector<const PixelImage*> pictures = {&square, &tall,   &square, &tooBig,
                                                     &square, &square, &square};
    const SpriteSheet sheet = PackSpriteSheet(pictures, 20, 1);
    EXPECT_EQ(sheet.placements[3].page, -1);
    // The five squares alone need 500 texels with their borders and a page has 400, so one page
    // cannot be enough.
    ASSERT_GE(sheet.pages.size(), 2u);
    for (const PixelImage& page : sheet.pages) {
        EXPECT_LE(page.width, 20);
        EXPECT_LE(page.height, 20);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Index 3 is the picture that was too big. It has page -1, which must not be used as an
        // index.
        if (i == 3) continue;
        const SheetPlacement& p = sheet.placements[i];
        ASSERT_GE(p.page, 0) << i;
        const PixelImage& page = sheet.pages[p.page];
        // The rect excludes the border, so there must be one free texel on each side of it within
        // the page.
        EXPECT_TRUE(p.rect.x >= 1 && p.rect.y >= 1 && p.rect.xMax() + 1 <= page.width &&
                    p.rect.yMax() + 1 <= page.height)
            << i;
        EXPECT_TRUE(SamePixel(page.At(int(p.rect.x), int(p.rect.y)), pictures[i]->At(0, 0))) << i;
        // Comparing with earlier pictures only still covers each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const SheetPlacement& q = sheet.placements[j];
            if (j == 3 || q.page != p.page) continue;
            // Both rects are grown by their border before the test, so neighbours need at least 2
            // texels between them. A gap along one axis is enough.
            const bool apart =
                p.rect.x - 1 >= q.rect.xMax() + 1 || q.rect.x - 1 >= p.rect.xMax() + 1 ||
                p.rect.y - 1 >= q.rect.yMax() + 1 || q.rect.y - 1 >= p.rect.yMax() + 1;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace lt::testing
