#pragma once
// The look every panel shares: colours, fonts, text styles, the UI atlas pictures and the
// interface sounds. Builders in kit_widgets.hpp and kit_panels.hpp use these; a panel template
// should not need its own colours or fonts.
//
// Sizes are canvas units of the 1920x1080 reference screen.
#include <string_view>

#include "platform/audio/sound_event_id.hpp"
#include "platform/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/text_anchor.hpp"

namespace lt::kit {

struct Palette {
    static constexpr platform::Color ink =
        platform::Color::FromRgb(0x2b1e4a);  // text on light panels
    static constexpr platform::Color inkSoft =
        platform::Color::FromRgb(0x6a5a8c);                                       // secondary text
    static constexpr platform::Color paper = platform::Color::FromRgb(0xfff8ec);  // light surfaces
    static constexpr platform::Color night = platform::Color::FromRgb(0x1d1a2f);  // app background
    static constexpr platform::Color plum = platform::Color::FromRgb(0x3b2a66);   // dark surfaces
    static constexpr platform::Color gold =
        platform::Color::FromRgb(0xffc83d);  // coins, highlights
    static constexpr platform::Color mint = platform::Color::FromRgb(0x3ccf7a);   // success
    static constexpr platform::Color coral = platform::Color::FromRgb(0xff5a6e);  // danger, badges
    static constexpr platform::Color sky = platform::Color::FromRgb(0x3b9bff);    // info
    static constexpr platform::Color white = platform::Color::White();
    // Dims what lies under a popup.
    static constexpr platform::Color backdrop = platform::Color::FromRgb(0x120c24, 0.62f);
    // Outline of light text on busy art.
    static constexpr platform::Color outline = platform::Color::FromRgb(0x1a1033, 0.85f);
};

struct Fonts {
    static constexpr const char* display = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr const char* body = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    static constexpr const char* bodyLight =
        "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
};

enum class TextStyle {
    Display,  // big headline on art (loading, results): white, outlined, 96
    Title,    // title bars: white, outlined, 52
    Heading,  // section headings on light panels: ink, 44
    Body,     // paragraphs on light panels: ink, 36
    Caption,  // small print: soft ink, 28
    Button,   // button labels: white, outlined, 40
    Counter,  // coin and score counters: white, outlined, 40
    Overlay,  // tutorial instructions over the dimmed game: white, outlined, 60
};

struct TextLook {
    const char* font = Fonts::body;
    int size = 36;
    platform::Color color = Palette::ink;
    float outline = 0;  // canvas units
    platform::Vec2 shadow{0, 0};
};
TextLook LookOf(TextStyle style);

// A picture of the generated UI atlas ("button_primary", "coin", ...); nullptr (logged once by
// the asset cache) when the atlas has no such picture.
platform::SpritePtr Sprite(std::string_view name);
// Shapes drawn in code, made once and shared by every screen that uses them (so they are one
// texture and batch together): a filled disc, and a rectangle with rounded corners.
platform::SpritePtr Disc();
platform::SpritePtr Rounded();
// An interface sound of the sound tuning ("click", "panel_open", "panel_close", "coin", ...);
// the empty id (plays nothing) when there is none.
platform::SoundEventId Sound(std::string_view name);

}  // namespace lt::kit
