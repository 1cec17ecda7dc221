// Pictures from files and atlases: what a sprite of an atlas knows, loading on another thread,
// and clear reports for what is missing.
#include "platform/render/assets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/log.hpp"
#include "platform/sdl/sdl_image_io.hpp"

namespace lt::testing {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lt_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "ui");
        Assets::Clear();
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
        std::ofstream(dir / "ui" / "atlas.json") << R"({"image": "page.png", "sprites": {
            "Red": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [4, 5, 6, 7], "pivot": [0.25, 0]},
            "Blue": {"x": 32, "y": 8, "w": 32, "h": 24},
            "Broken": {"x": 40, "y": 0, "w": 32, "h": 32}}})";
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
    EXPECT_EQ(red->border.left, 4);
    EXPECT_EQ(red->border.top, 5);
    EXPECT_EQ(red->border.right, 6);
    EXPECT_EQ(red->border.bottom, 7);
    EXPECT_EQ(red->pivot, (Vec2{0.25f, 1}));  // the file's top edge is the sprite's y = 1
    EXPECT_EQ(red->texture(), blue->texture());
    EXPECT_EQ(blue->texture()->pixels().At(40, 10)[2], 255);
    // v runs down the texture: the sprite's lower edge is its bottom row.
    EXPECT_FLOAT_EQ(blue->UvAt(0, 0).y, 1);
    EXPECT_FLOAT_EQ(blue->UvAt(0, 24).y, 8.0f / 32);
    EXPECT_EQ(Assets::AtlasSpriteNames(At("ui/good")), (std::vector<std::string>{"Blue", "Red"}));
}

TEST_F(AssetsTest, PreloadOnAnotherThreadFillsTheCacheTheMainThreadReads) {
    bool ok = false;
    std::string error;
    std::thread loader([&] { ok = Assets::Preload(At("ui/good.json"), &error); });
    loader.join();
    ASSERT_TRUE(ok) << error;
    auto a = Assets::LoadTexture(At("ui/page.png"));
    EXPECT_EQ(a, Assets::LoadSprite(At("ui/good#Red"))->texture());  // decoded once
}

TEST_F(AssetsTest, MissingFilesSpritesAndBadRectsAreReportedOnceWithTheirNames) {
    LogCapture log;
    auto mentions = [&](const std::string& part) {
        int n = 0;
        for (auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
        return n;
    };
    EXPECT_EQ(Assets::LoadSprite(At("ui/good#Green")), nullptr);
    EXPECT_EQ(Assets::LoadSprite(At("ui/good#Green")), nullptr);
    EXPECT_EQ(mentions("has no sprite 'Green'"), 1);
    EXPECT_EQ(Assets::LoadSprite(At("ui/atlas#Red")),
              nullptr);  // one sprite outside its image spoils the atlas
    EXPECT_EQ(mentions("sprite 'Broken' lies outside its image"), 1);
    EXPECT_EQ(Assets::LoadSprite(At("covers/none.png")), nullptr);
    EXPECT_EQ(mentions("covers/none.png"), 1);
}

}  // namespace
}  // namespace lt::testing
