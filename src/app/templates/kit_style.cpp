/*
 * Turns the names panel templates use into concrete looks, sprites and sounds. Atlas pictures and
 * sounds are looked up on each call, while the shapes drawn in code are built once and shared.
 */
#include "app/templates/kit_style.hpp"

#include <string>

#include "content/config_manager.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/procedural_sprites.hpp"

namespace lt::kit {

// The values are, in order, font, size, colour, outline width and shadow offset; a negative y
// drops the shadow below the text.
TextLook LookOf(TextStyle style) {
    switch (style) {
        case TextStyle::Display:
            return {Fonts::display, 96, Palette::white, 4, {0, -5}};
        case TextStyle::Title:
            return {Fonts::display, 52, Palette::white, 3, {0, -3}};
        case TextStyle::Heading:
            return {Fonts::display, 44, Palette::ink, 0, {0, 0}};
        case TextStyle::Body:
            return {Fonts::body, 36, Palette::ink, 0, {0, 0}};
        case TextStyle::Caption:
            return {Fonts::bodyLight, 28, Palette::inkSoft, 0, {0, 0}};
        case TextStyle::Button:
            return {Fonts::display, 40, Palette::white, 2.5f, {0, -3}};
        case TextStyle::Counter:
            return {Fonts::display, 40, Palette::white, 2.5f, {0, -2}};
        case TextStyle::Overlay:
            return {Fonts::display, 60, Palette::white, 4, {0, -4}};
    }
    // A value outside the enum gets TextLook's defaults: the body font at 36 in ink.
    return {};
}

platform::SpritePtr Sprite(std::string_view name) {
    // "coin" becomes "ui/ui_atlas#coin".
    return platform::Assets::LoadSprite("ui/ui_atlas#" + std::string(name));
}

platform::SpritePtr Disc() {
    static const platform::SpritePtr disc = platform::ProceduralSprites::Disc(192);
    return disc;
}

platform::SpritePtr Rounded() {
    static const platform::SpritePtr rounded = platform::ProceduralSprites::RoundedRect(28);
    return rounded;
}

// With no ConfigManager the result is the empty id, so widgets can still be built.
platform::SoundEventId Sound(std::string_view name) {
    auto* config = ConfigManager::Instance();
    return config ? config->audioCfg().UiSound(std::string(name)) : platform::SoundEventId{};
}

}  // namespace lt::kit
