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

// A world of see-through sprites where blending order shows: a backdrop, one sprite that moves
// every frame, one drawn over it, one on its own, and a line of text.
class KeptFrameTest : public OffscreenRenderTest {
protected:
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographicSize = 0.9f;  // 100 px per unit
        cam->backgroundColor = Color::FromRgb(0x102030);
        backdrop = Add("Backdrop", Color{0.8f, 0.6f, 0.2f, 0.7f}, 0, {0, 0}, {250, 150});
        moving = Add("Moving", Color{0.1f, 0.9f, 0.3f, 0.6f}, 1, {-0.8f, 0}, {50, 50});
        over = Add("Over", Color{0.9f, 0.1f, 0.5f, 0.5f}, 2, {-0.5f, 0.1f}, {40, 40});
        alone = Add("Alone", Color{0.2f, 0.3f, 0.9f, 0.5f}, 2, {1.0f, -0.4f}, {30, 30});
        alone->sprite = ProceduralSprites::RoundedRect(8);
        const Vec2 world = alone->sprite->WorldSize();  // 30 px across, as the others
        alone->transform()->SetLocalScale({0.3f / world.x, 0.3f / world.y, 1});
        Canvas* canvas = MakeCanvas("Canvas");
        auto* text = MakeRect("Label", canvas->transform(), 10, 130, 300, 40)
                         ->gameObject()
                         ->AddComponent<Text>();
        text->text = "Loop Troupe";
        text->fontSize = 28;
        text->color = Color{1, 1, 1, 0.8f};
    }
    SpriteRenderer* Add(const char* name, Color c, int order, Vec2 at, Vec2 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->transform()->SetLocalScale({size.x, size.y, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(Texture::White());
        r->color = c;
        r->sortingOrder = order;
        return r;
    }
    // The frame drawn from nothing: a new device keeps nothing from frames drawn before.
    PixelImage DrawnWhole() {
        GraphicsDevice::Set(&display->renderer());
        PixelImage img = Frame();
        EXPECT_EQ(RenderPipeline::LastFrameCache().keptParts, 0);
        return img;
    }
    SpriteRenderer *backdrop = nullptr, *moving = nullptr, *over = nullptr, *alone = nullptr;
};

// Frame after frame with one sprite moving, the parts that stay the same come from the kept
// target, only the rectangles around what moved are drawn again, and the picture is the one drawn
// from nothing, pixel for pixel: also once the moving sprite slides under the sprite drawn over
// it, when the two change places in the drawing order, and after a kept sprite changes colour.
TEST_F(KeptFrameTest, KeptPartsGiveThePictureOfTheWholeFrame) {
    for (int frame = 0; frame < 105; ++frame) {
        moving->transform()->SetPosition({-0.8f + 0.01f * static_cast<float>(frame), 0, 0});
        if (frame == 60) std::swap(moving->sortingOrder, over->sortingOrder);
        if (frame == 80) alone->color = Color{0.9f, 0.9f, 0.1f, 0.5f};
        PixelImage kept = Frame();
        if (frame % 35 == 34) {  // settled since the last check
            const FrameCache::Counters counters = RenderPipeline::LastFrameCache();
            EXPECT_TRUE(counters.usedKept) << "frame " << frame;
            EXPECT_GT(counters.keptParts, 0) << "frame " << frame;
            EXPECT_GT(counters.drawnParts, 0) << "frame " << frame;
            EXPECT_GT(counters.damageRects, 0) << "frame " << frame;
            EXPECT_LT(counters.damageArea, 320 * 180 / 4) << "frame " << frame;
            PixelImage whole = DrawnWhole();
            ASSERT_EQ(kept.rgba, whole.rgba) << "frame " << frame;
        }
    }
}

// A frame that looks like the last one is not drawn again (nothing to present); any change to
// what is drawn (a position, a colour, a texture's pixels) draws it.
TEST_F(KeptFrameTest, AFrameLikeTheLastIsNotDrawnAgain) {
    auto drawn = [&] {
        Frame();
        return RenderPipeline::LastFrameChanged();
    };
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    moving->transform()->SetPosition({-0.7f, 0, 0});
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    over->color = Color{0.9f, 0.1f, 0.5f, 0.4f};
    EXPECT_TRUE(drawn());
    auto texture = std::make_shared<Texture>(PixelImage(2, 2), "changing");
    backdrop->sprite = Sprite::FromTexture(texture);
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    PixelImage red(2, 2);
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    texture->SetPixels(red);
    EXPECT_TRUE(drawn());
    RenderPipeline::DrawNextFrameWhole();
    EXPECT_TRUE(drawn());
}

// Sprites of one texture with another texture's sprite between them share a draw call when the
// one between overlaps neither; when it overlaps the later one, that one stays over it.
TEST_F(KeptFrameTest, OneTextureBatchesAcrossWhatDoesNotOverlapIt) {
    backdrop->gameObject()->SetActive(false);
    over->gameObject()->SetActive(false);
    moving->transform()->SetPosition({-1.2f, 0, 0});
    alone->sortingOrder = 1;  // between the white sprites, far from both
    alone->transform()->SetPosition({0, 0.6f, 0});
    auto* later = Add("Later", Color{1, 1, 1, 0.5f}, 3, {1.2f, 0}, {40, 40});
    Frame();
    EXPECT_EQ(RenderPipeline::LastStats().drawCalls, 3);  // white, rounded, text

    alone->transform()->SetPosition({1.2f, 0, 0});  // now under the later white sprite
    PixelImage img = DrawnWhole();
    EXPECT_EQ(RenderPipeline::LastStats().drawCalls, 4);
    // Where they overlap the white sprite is drawn last: over the rounded one's blue.
    const auto mixed = At(img, 280, 90);
    EXPECT_GT(mixed[0], 120);  // blue over white would be about 93
    EXPECT_GT(mixed[1], 130);  // and 110
    later->gameObject()->SetActive(false);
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
