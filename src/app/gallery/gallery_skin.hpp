#pragma once
// The gallery's look: the palette, and the sprites from the generated UI atlas when the content
// has one, or rounded shapes drawn in code when it does not.
#include <string>

#include "platform/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/default_controls.hpp"

namespace lt::app {

struct GalleryPalette {
    static constexpr platform::Color Background = platform::Color::FromRgb(0x2a1b4e);
    static constexpr platform::Color BackgroundGlow = platform::Color::FromRgb(0x5b3fa0, 0.35f);
    static constexpr platform::Color Card = platform::Color::FromRgb(0xfff8ee);
    static constexpr platform::Color Ink = platform::Color::FromRgb(0x3d2b6b);
    static constexpr platform::Color SoftInk = platform::Color::FromRgb(0x7a6aa6);
    static constexpr platform::Color Green = platform::Color::FromRgb(0x3fcb6b);
    static constexpr platform::Color Blue = platform::Color::FromRgb(0x3c9bf0);
    static constexpr platform::Color Orange = platform::Color::FromRgb(0xffb238);
    static constexpr platform::Color Pink = platform::Color::FromRgb(0xff6fb5);
    static constexpr platform::Color Red = platform::Color::FromRgb(0xf0506e);
    static constexpr platform::Color Lilac = platform::Color::FromRgb(0xb9a6ff);
    static constexpr platform::Color Track = platform::Color::FromRgb(0xe6def7);
};

struct GallerySkin {
    bool fromAtlas = false;
    platform::SpritePtr card;    // big panel (cream, tint white)
    platform::SpritePtr row;     // list row
    platform::SpritePtr shadow;  // soft drop shadow under cards
    platform::SpritePtr buttonGreen, buttonBlue, buttonGrey, buttonPink;
    platform::SpritePtr ring;     // radial progress
    platform::SpritePtr disc;     // plain disc (tinted)
    platform::SpritePtr pill;     // rounded bar (tinted)
    platform::SpritePtr barFill;  // nine-sliced fill of a progress bar
    platform::SpritePtr glow;     // soft light behind the cards
    platform::DefaultControls::Resources controls;
    std::string titleFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    std::string bodyFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    // An icon of the atlas by name, or a tinted disc without the atlas.
    platform::SpritePtr Icon(const std::string& name) const;
    // Whether buttons must be tinted (procedural shapes are white).
    bool TintsButtons() const { return !fromAtlas; }

    static GallerySkin Load();
};

}  // namespace lt::app
