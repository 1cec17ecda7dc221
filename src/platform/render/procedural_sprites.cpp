/*
 * Draws white pictures whose alpha comes from a formula over the distance to a shape's edge or
 * centre. Each public method clamps its sizes, builds a coverage function and hands it to Make,
 * which samples it for every pixel and wraps the result in a texture and a sprite. Nothing is
 * cached here: each call makes a new texture, so a caller that wants to reuse a picture has to
 * keep it.
 */
#include "platform/render/procedural_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace lt::platform {
namespace {

// Signed distance from a point to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // Taking absolute values folds all four corners onto one, and q is then the offset from that
    // corner's arc centre. With half sizes 9 and radius 8, the point (9, 0) gives q = (8, -1) and
    // a distance of 8 + 0 - 8 = 0, exactly on the edge.
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Fills a square-ish image from a coverage function sampled at pixel centres.
std::shared_ptr<Sprite> Make(int w, int h, const std::string& name, float border,
                             const std::function<float(float, float)>& coverage) {
    PixelImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets are taken from the image centre at pixel centres, so a width of 20 runs
            // evenly from -9.5 to 9.5.
            float cx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2;
            float cy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2;
            float a = std::clamp(coverage(cx, cy), 0.0f, 1.0f);
            std::uint8_t* p = img.At(x, y);
            // Transparent pixels are white too. The alpha is straight, so linear filtering at the
            // edge would otherwise blend in a dark fringe.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    auto texture = std::make_shared<Texture>(std::move(img), name, TextureFilter::Linear);
    auto sprite = std::make_shared<Sprite>(
        texture, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, name);
    sprite->border = {border, border, border, border};
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> ProceduralSprites::RoundedRect(int radius) {
    radius = std::max(radius, 1);
    // Radius 8 gives a size of 20 and a half size of 9, which leaves one clear pixel around the
    // shape. The borders of r + 1 = 9 then leave two middle pixels to stretch.
    int size = radius * 2 + 4;
    float half = static_cast<float>(size) / 2 - 1;
    float r = static_cast<float>(radius);
    // Alpha falls from 1 to 0 as the distance goes from -0.5 to 0.5, a ramp one pixel wide.
    return Make(size, size, "rounded" + std::to_string(radius), r + 1,
                [=](float x, float y) { return 0.5f - RoundedBoxDistance(x, y, half, half, r); });
}

std::shared_ptr<Sprite> ProceduralSprites::RoundedOutline(int radius, int thickness) {
    radius = std::max(radius, 1);
    int size = radius * 2 + 4;
    float half = static_cast<float>(size) / 2 - 1;
    float r = static_cast<float>(radius);
    float t = static_cast<float>(std::max(thickness, 1));
    return Make(size, size, "outline" + std::to_string(radius) + "_" + std::to_string(thickness),
                r + 1, [=](float x, float y) {
                    float d = RoundedBoxDistance(x, y, half, half, r);
                    // The first term fades the outer edge and the second the inner edge at d = -t.
                    // With t = 2, d = -1 is opaque, d = -2 is half covered and d = -3 is clear.
                    return std::min(0.5f - d, 0.5f + d + t);
                });
}

std::shared_ptr<Sprite> ProceduralSprites::SoftShadow(int radius, int blur) {
    radius = std::max(radius, 1);
    blur = std::max(blur, 1);
    // The blur is added on every side: radius 4 and blur 6 give size 24 and half size 5, so the
    // shape's edge lies blur + 1 = 7 pixels from the image's edge.
    int size = (radius + blur) * 2 + 4;
    float half = static_cast<float>(size) / 2 - 1 - static_cast<float>(blur);
    float r = static_cast<float>(radius);
    float b = static_cast<float>(blur);
    return Make(size, size, "shadow" + std::to_string(radius) + "_" + std::to_string(blur),
                r + b + 1, [=](float x, float y) {
                    float d = RoundedBoxDistance(x, y, half, half, r);
                    float t = std::clamp(0.5f - d / b, 0.0f, 1.0f);  // 1 at the edge, 0 at blur
                    return d <= 0 ? 1.0f : t * t * (3 - 2 * t);
                });
}

std::shared_ptr<Sprite> ProceduralSprites::Disc(int diameter) {
    diameter = std::max(diameter, 2);
    // One pixel short of the image's edge, so the fade at the rim, which ends at r + 0.5, is not
    // cut off.
    float r = static_cast<float>(diameter) / 2 - 1;
    auto s = Make(diameter, diameter, "disc" + std::to_string(diameter), 0,
                  [=](float x, float y) { return r + 0.5f - std::sqrt(x * x + y * y); });
    s->border = {};
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Glow(int diameter) {
    diameter = std::max(diameter, 2);
    float r = static_cast<float>(diameter) / 2;
    auto s = Make(diameter, diameter, "glow" + std::to_string(diameter), 0, [=](float x, float y) {
        float t = std::clamp(1 - std::sqrt(x * x + y * y) / r, 0.0f, 1.0f);
        // Smoothstep: the slope is zero at the centre and at the rim, so neither shows as a
        // visible line. Halfway out, t = 0.5 gives 0.5.
        return t * t * (3 - 2 * t);
    });
    s->border = {};
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Ring(int diameter, int thickness) {
    diameter = std::max(diameter, 2);
    float r = static_cast<float>(diameter) / 2 - 1;
    float t = static_cast<float>(std::max(thickness, 1));
    auto s = Make(diameter, diameter, "ring" + std::to_string(diameter), 0, [=](float x, float y) {
        float d = std::sqrt(x * x + y * y);
        // The smaller of the two edge ramps keeps the band between r - t and r: diameter 32 and
        // thickness 3 cover distances 12 to 15.
        return std::min(r + 0.5f - d, d - (r - t) + 0.5f);
    });
    s->border = {};
    return s;
}

}  // namespace lt::platform
