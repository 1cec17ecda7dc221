// The software renderer's shortcuts give SDL's own pixels: a scaled copy drawn from its kept
// stretch, any draw made through a second rectangle (a frame redrawn only where it changed), and
// a picture drawn from its place on a shared sheet, checked against SDL drawing the same copy by
// itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace lt::testing {
namespace {

using namespace platform;

constexpr int kWidth = 240, kHeight = 160;

// A memory surface with SDL's software renderer on it.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() { SDL_FreeSurface(surface); }
    void Fill(const std::vector<std::uint32_t>& pixels) {
        std::memcpy(surface->pixels, pixels.data(), pixels.size() * 4);
    }
    const std::uint32_t* Pixels() const {
        return static_cast<const std::uint32_t*>(surface->pixels);
    }
};

// A picture with see-through, half see-through and solid texels in RGBA.
PixelImage Speckled(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    PixelImage img(width, height);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) img.rgba[i + c] = static_cast<std::uint8_t>(rng());
        const unsigned kind = rng() % 3;
        img.rgba[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(rng());
    }
    return img;
}

std::vector<std::uint32_t> Noise(unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> px(kWidth * kHeight);
    for (auto& p : px) p = rng() | 0xff000000u;
    return px;
}

// The quad the game draws for a copy of texels [u0, u1) x [v0, v1) onto `dst` (top-left origin).
void DrawQuad(SdlRenderer& r, TextureHandle tex, const PixelImage& img, SDL_Rect src, SDL_Rect dst,
              Color tint, const ClipRect* clip, const ClipRect* within) {
    const float u0 = static_cast<float>(src.x) / img.width,
                u1 = static_cast<float>(src.x + src.w) / img.width;
    const float v0 = static_cast<float>(src.y) / img.height,
                v1 = static_cast<float>(src.y + src.h) / img.height;
    const float x0 = static_cast<float>(dst.x), x1 = static_cast<float>(dst.x + dst.w);
    const float top = static_cast<float>(dst.y), bottom = static_cast<float>(dst.y + dst.h);
    const Vertex v[4] = {{{x0, bottom}, tint, {u0, v1}},
                         {{x0, top}, tint, {u0, v0}},
                         {{x1, top}, tint, {u1, v0}},
                         {{x1, bottom}, tint, {u1, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(tex, v, 4, idx, 6, clip, within);
}

Uint8 Byte(float f) {
    return static_cast<Uint8>(std::lround(f * 255));
}

struct CopyCase {
    std::string name;
    SDL_Rect src, dst;
    std::optional<ClipRect> clip;
    Color tint;
};

// Scaled up and down, through a clip that holds it, one that cuts it, over the target's edge,
// tinted and see-through.
std::vector<CopyCase> Cases() {
    const Color plain{1, 1, 1, 1}, tinted{0.9f, 0.5f, 0.2f, 0.7f};
    return {
        {"up", {3, 2, 20, 14}, {30, 20, 70, 50}, std::nullopt, plain},
        {"down", {0, 0, 40, 30}, {100, 60, 23, 17}, std::nullopt, plain},
        {"tinted", {5, 5, 30, 20}, {12, 90, 81, 47}, std::nullopt, tinted},
        {"clip holds it", {2, 1, 33, 25}, {50, 40, 90, 60}, ClipRect{40, 30, 120, 90}, plain},
        {"clip cuts it", {2, 1, 33, 25}, {50, 40, 90, 60}, ClipRect{71, 52, 43, 29}, tinted},
        {"over the edge", {0, 0, 40, 30}, {200, 130, 77, 55}, std::nullopt, plain},
        {"one texel wide", {7, 3, 1, 9}, {140, 10, 37, 41}, ClipRect{150, 0, 12, 160}, tinted},
    };
}

class SoftwareCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ours = std::make_unique<SdlRenderer>(ourCanvas.renderer, true, true);
        ourCanvas.renderer = nullptr;  // owned by `ours` now
        texture = ours->CreateTexture(picture, TextureFilter::Linear);
        white = ours->CreateTexture(WhiteTexel(), TextureFilter::Nearest);
        reference = Reference(picture, SDL_ScaleModeLinear);
        referenceWhite = Reference(WhiteTexel(), SDL_ScaleModeNearest);
    }
    // The texture as the game's renderer keeps it (ARGB), on plain SDL.
    SDL_Texture* Reference(const PixelImage& img, SDL_ScaleMode mode) {
        std::vector<std::uint8_t> argb(img.rgba.size());
        SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                          img.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), img.width * 4);
        SDL_Texture* tex = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        SDL_UpdateTexture(tex, nullptr, argb.data(), img.width * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, mode);
        return tex;
    }
    void TearDown() override {
        SDL_DestroyTexture(reference);
        SDL_DestroyTexture(referenceWhite);
        SDL_DestroyRenderer(sdl.renderer);
        ours.reset();
    }
    static PixelImage WhiteTexel() {
        PixelImage p(1, 1);
        p.rgba = {255, 255, 255, 255};
        return p;
    }
    // SDL by itself: the copy through its own clip.
    void DrawReference(SDL_Texture* tex, const CopyCase& c) {
        sdl.Fill(background);
        if (c.clip) {
            const SDL_Rect r{c.clip->x, c.clip->y, c.clip->width, c.clip->height};
            SDL_RenderSetClipRect(sdl.renderer, &r);
        } else {
            SDL_RenderSetClipRect(sdl.renderer, nullptr);
        }
        SDL_SetTextureColorMod(tex, Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.tint.a));
        SDL_RenderCopy(sdl.renderer, tex, &c.src, &c.dst);
        SDL_RenderFlush(sdl.renderer);
    }
    // Pixels inside `area` that differ between the two canvases.
    int Differing(const ClipRect& area) const {
        int n = 0;
        for (int y = std::max(0, area.y); y < std::min(kHeight, area.y + area.height); ++y)
            for (int x = std::max(0, area.x); x < std::min(kWidth, area.x + area.width); ++x)
                n += ourCanvas.Pixels()[y * kWidth + x] != sdl.Pixels()[y * kWidth + x];
        return n;
    }

    PixelImage picture = Speckled(41, 31, 5);
    std::vector<std::uint32_t> background = Noise(9);
    Canvas ourCanvas, sdl;
    std::unique_ptr<SdlRenderer> ours;
    TextureHandle texture, white;
    SDL_Texture* reference = nullptr;
    SDL_Texture* referenceWhite = nullptr;
};

// Frame after frame, so that the second and later draws come from the kept stretch.
TEST_F(SoftwareCopiesTest, AScaledCopyGivesSdlsPixelsFrameAfterFrame) {
    const ClipRect all{0, 0, kWidth, kHeight};
    for (const CopyCase& c : Cases()) {
        DrawReference(reference, c);
        for (int frame = 0; frame < 3; ++frame) {
            ours->BeginFrame();
            ourCanvas.Fill(background);
            DrawQuad(*ours, texture, picture, c.src, c.dst, c.tint, c.clip ? &*c.clip : nullptr,
                     nullptr);
            SDL_RenderFlush(ours->native());
            EXPECT_EQ(Differing(all), 0) << c.name << ", frame " << frame;
        }
    }
}

// Through a second rectangle a copy (or a one-colour copy, or a turned quad drawn as triangles)
// gives, inside it, the pixels SDL gives for the copy with its own clip alone.
TEST_F(SoftwareCopiesTest, ThroughASecondRectangleEveryPixelIsTheOneOfTheWholeDraw) {
    const std::vector<ClipRect> pieces = {
        {0, 0, kWidth, kHeight}, {41, 33, 27, 19}, {60, 50, 100, 3}, {0, 70, 240, 20}};
    for (bool oneColour : {false, true}) {
        for (const CopyCase& c : Cases()) {
            CopyCase drawn = c;
            if (oneColour) drawn.src = {0, 0, 1, 1};
            DrawReference(oneColour ? referenceWhite : reference, drawn);
            for (const ClipRect& piece : pieces) {
                ourCanvas.Fill(background);
                DrawQuad(*ours, oneColour ? white : texture, oneColour ? WhiteTexel() : picture,
                         drawn.src, drawn.dst, drawn.tint, c.clip ? &*c.clip : nullptr, &piece);
                SDL_RenderFlush(ours->native());
                EXPECT_EQ(Differing(piece), 0) << c.name << (oneColour ? " (one colour)" : "")
                                               << ", piece at " << piece.x << "," << piece.y;
            }
        }
    }
}

// A picture packed on a sheet among others draws, scaled, clipped and tinted, the pixels of the
// picture from a texture of its own: filtering never reads its neighbours.
TEST_F(SoftwareCopiesTest, APictureOnASheetDrawsThePixelsOfItsOwnTexture) {
    const PixelImage left = Speckled(17, 45, 1), below = Speckled(50, 12, 2);
    const SpriteSheet sheet = PackSpriteSheet({&left, &picture, &below});
    ASSERT_EQ(sheet.pages.size(), 1u);
    const Rect at = sheet.placements[1].rect;
    const TextureHandle page = ours->CreateTexture(sheet.pages[0], TextureFilter::Linear);
    const ClipRect all{0, 0, kWidth, kHeight};
    // The whole picture, up to its edges, and one corner of it.
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    const std::vector<CopyCase> cases = {
        {"whole, up", whole, {20, 10, 130, 97}, std::nullopt, Color{1, 1, 1, 1}},
        {"whole, down", whole, {160, 20, 29, 22}, std::nullopt, Color{0.9f, 0.5f, 0.2f, 0.7f}},
        {"whole, cut", whole, {40, 30, 150, 110}, ClipRect{100, 70, 90, 80}, Color{1, 1, 1, 1}},
        {"corner", {30, 20, 11, 11}, {5, 100, 55, 55}, std::nullopt, Color{1, 1, 1, 1}},
    };
    for (const CopyCase& c : cases) {
        DrawReference(reference, c);
        SDL_Rect fromSheet = c.src;
        fromSheet.x += static_cast<int>(at.x);
        fromSheet.y += static_cast<int>(at.y);
        for (int frame = 0; frame < 2; ++frame) {
            ours->BeginFrame();
            ourCanvas.Fill(background);
            DrawQuad(*ours, page, sheet.pages[0], fromSheet, c.dst, c.tint,
                     c.clip ? &*c.clip : nullptr, nullptr);
            SDL_RenderFlush(ours->native());
            EXPECT_EQ(Differing(all), 0) << c.name << ", frame " << frame;
        }
    }
}

TEST_F(SoftwareCopiesTest, ATurnedQuadThroughASecondRectangleGivesTheWholeDrawsPixels) {
    // A quad turned by 0.6 rad: drawn as two triangles, never a copy.
    const float c = std::cos(0.6f), s = std::sin(0.6f);
    Vertex v[4];
    const float px[4] = {-40, -40, 40, 40}, py[4] = {30, -30, -30, 30};
    const float u[4] = {0, 0, 1, 1}, w[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
        v[i] = {{120 + c * px[i] - s * py[i], 80 + s * px[i] + c * py[i]},
                {1, 1, 1, 0.8f},
                {u[i], w[i]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    ourCanvas.Fill(background);
    ours->DrawTriangles(texture, v, 4, idx, 6, nullptr, nullptr);
    SDL_RenderFlush(ours->native());
    const std::vector<std::uint32_t> whole(ourCanvas.Pixels(),
                                           ourCanvas.Pixels() + kWidth * kHeight);
    const ClipRect piece{101, 57, 38, 29};
    ourCanvas.Fill(background);
    ours->DrawTriangles(texture, v, 4, idx, 6, nullptr, &piece);
    SDL_RenderFlush(ours->native());
    int differing = 0, touched = 0;
    for (int y = piece.y; y < piece.y + piece.height; ++y)
        for (int x = piece.x; x < piece.x + piece.width; ++x) {
            differing += ourCanvas.Pixels()[y * kWidth + x] != whole[y * kWidth + x];
            touched += whole[y * kWidth + x] != background[y * kWidth + x];
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(touched, 500);  // the quad does cover the piece
    // And nothing outside it is drawn.
    int outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool in = x >= piece.x && x < piece.x + piece.width && y >= piece.y &&
                            y < piece.y + piece.height;
            if (!in) outside += ourCanvas.Pixels()[y * kWidth + x] != background[y * kWidth + x];
        }
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace lt::testing
