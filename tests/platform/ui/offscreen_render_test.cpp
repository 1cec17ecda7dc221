// Headless drawing: what lands in the offscreen frame, and that it is the same every time.
#include <gtest/gtest.h>

#include "platform/render/camera.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sdl/sdl_display.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/ui/render_pipeline.hpp"
#include "platform/ui/text.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

class OffscreenRenderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SdlDisplayOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 180;
        std::string error;
        display = SdlDisplay::Open(o, &error);
        ASSERT_TRUE(display) << error;
        GraphicsDevice::Set(&display->renderer());
    }
    void TearDown() override {
        UiFixture::TearDown();
        GraphicsDevice::Set(nullptr);
        display.reset();
    }
    PixelImage Frame() {
        EXPECT_TRUE(RenderPipeline::RenderFrame());
        PixelImage img;
        EXPECT_TRUE(display->renderer().ReadPixels(img));
        return img;
    }
    // Pixel at screen point (origin lower left).
    static std::array<int, 4> At(const PixelImage& img, int x, int y) {
        const std::uint8_t* p = img.At(x, img.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    std::unique_ptr<SdlDisplay> display;
};

TEST_F(OffscreenRenderTest, WorldUnderInterfaceInSortedOrderAndRepeatable) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 0.9f;  // 100 px per unit
    cam->backgroundColor = Color::FromRgb(0x102030);
    auto addSprite = [&](const char* name, Color c, int order, float x) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(Texture::White());
        go->transform()->SetLocalScale({60, 60, 1});  // a white texel is 1/100 unit: 0.6 units
        r->color = c;
        r->sortingOrder = order;
        return r;
    };
    addSprite("Red", Color::FromRgb(0xff0000), 2, 0);
    addSprite("Blue", Color::FromRgb(0x0000ff), 1, 0.2f);  // under red where they overlap
    Canvas* canvas = MakeCanvas("Canvas");
    Image* green = MakeImage("Green", canvas->transform(), 0, 0, 40, 40);
    green->color = Color::FromRgb(0x00ff00);

    PixelImage a = Frame();
    EXPECT_EQ(At(a, 300, 170), (std::array<int, 4>{0x10, 0x20, 0x30, 255}));  // background
    EXPECT_EQ(At(a, 165, 90), (std::array<int, 4>{255, 0, 0, 255}));          // red over blue
    EXPECT_EQ(At(a, 205, 90), (std::array<int, 4>{0, 0, 255, 255}));          // blue alone
    EXPECT_EQ(At(a, 20, 20), (std::array<int, 4>{0, 255, 0, 255}));           // interface on top
    PixelImage b = Frame();
    EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(OffscreenRenderTest, ASlicedPanelAtFractionalPixelsHasNoSeams) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), 10.4f, 20.6f, 200.3f, 120.7f);
    panel->sprite = ProceduralSprites::RoundedRect(16);
    panel->type = Image::Type::Sliced;
    panel->color = Color::FromRgb(0xfff8ee);
    panel->pixelsPerUnitMultiplier = 1.3f;  // borders land between pixels
    PixelImage img = Frame();
    auto centre = At(img, 110, 80);
    EXPECT_EQ(centre, (std::array<int, 4>{0xff, 0xf8, 0xee, 255}));
    for (int y = 26; y < 136; ++y)
        for (int x = 16; x < 205; ++x) ASSERT_EQ(At(img, x, y), centre) << "at " << x << ", " << y;
}

TEST_F(OffscreenRenderTest, TextDrawsInsideItsRectangleAndAScreenshotRoundTrips) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", canvas->transform(), 10, 100, 300, 60)
                     ->gameObject()
                     ->AddComponent<Text>();
    text->text = "Loop Troupe";
    text->fontSize = 40;
    text->color = Color::White();
    PixelImage img = Frame();
    int lit = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            bool bright = At(img, x, y)[0] > 200;
            bool inRect = x >= 10 && x < 310 && y >= 100 && y < 160;
            if (bright && inRect) ++lit;
            if (bright && !inRect) ++outside;
        }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(outside, 0);

    auto file = std::filesystem::temp_directory_path() / "lt_ui_test_shot.png";
    std::string error;
    ASSERT_TRUE(SdlImageIo::SavePng(img, file, error)) << error;
    PixelImage back;
    ASSERT_TRUE(SdlImageIo::Load(file, back, error)) << error;
    EXPECT_EQ(back.rgba, img.rgba);
    std::filesystem::remove(file);
}

// A reduced render scale draws a smaller frame that presenting stretches over the whole output.
TEST_F(OffscreenRenderTest, AHalfRenderScaleDrawsAQuarterOfThePixelsAndPresentsThemFullSize) {
    auto* renderer = dynamic_cast<SdlRenderer*>(&display->renderer());
    ASSERT_TRUE(renderer);
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->backgroundColor = Color::FromRgb(0xff2040);

    renderer->SetResolutionScale(0.5f);
    ASSERT_EQ(renderer->OutputWidth(), 160);
    ASSERT_EQ(renderer->OutputHeight(), 90);
    PixelImage reduced = Frame();
    ASSERT_EQ(reduced.width, 160);
    ASSERT_EQ(reduced.height, 90);
    EXPECT_EQ(At(reduced, 80, 45), (std::array<int, 4>{0xff, 0x20, 0x40, 0xff}));

    // Nothing has reached the full-size output until the frame is presented.
    renderer->Present();
    renderer->SetResolutionScale(1);
    PixelImage full;
    ASSERT_TRUE(renderer->ReadPixels(full));
    ASSERT_EQ(full.width, 320);
    for (auto [x, y] : {std::pair{1, 1}, std::pair{318, 178}, std::pair{160, 90}})
        EXPECT_EQ(At(full, x, y), (std::array<int, 4>{0xff, 0x20, 0x40, 0xff})) << x << "," << y;
}

}  // namespace
}  // namespace lt::testing
