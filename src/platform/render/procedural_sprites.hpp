#pragma once
// Small white pictures drawn in code (tinted by the colour of whoever draws them), for rounded
// panels, outlines, soft shadows and discs before authored art exists or where none is needed.
// Each comes with a nine-slice border so that it stretches to any size without blurring its
// corners.
#include <memory>

#include "platform/render/sprite.hpp"

namespace lt::platform {

class ProceduralSprites {
public:
    // A filled rectangle with anti-aliased round corners of `radius` pixels.
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    // Only the rim of a rounded rectangle, `thickness` pixels wide.
    static std::shared_ptr<Sprite> RoundedOutline(int radius, int thickness);
    // A blurred rounded rectangle for drop shadows; the shape sits `blur` pixels inside.
    static std::shared_ptr<Sprite> SoftShadow(int radius, int blur);
    // A filled disc (no border: radial fills and knobs scale it).
    static std::shared_ptr<Sprite> Disc(int diameter);
    // A soft round glow: opaque in the middle, fading to nothing at the rim.
    static std::shared_ptr<Sprite> Glow(int diameter);
    // A ring `thickness` pixels wide.
    static std::shared_ptr<Sprite> Ring(int diameter, int thickness);
};

}  // namespace lt::platform
