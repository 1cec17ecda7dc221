/*
 * Builds the gallery's set of sprites, either from the UI atlas or from shapes generated in code,
 * and hands out icons from the same source. Load first makes the shapes both looks share, then
 * tries the atlas, and falls through to generated buttons, cards and controls when the atlas does
 * not pass its checks. The fromAtlas flag it leaves behind steers Icon and the tinting of buttons.
 */
#include "app/gallery/gallery_skin.hpp"

#include "platform/render/assets.hpp"
#include "platform/render/procedural_sprites.hpp"

namespace lt::app {

namespace {
constexpr const char* kAtlas = "ui/ui_atlas";
}

// An atlas that lacks the name also ends at the disc, so a missing icon still shows something.
platform::SpritePtr GallerySkin::Icon(const std::string& name) const {
    if (fromAtlas)
        if (auto s = platform::Assets::LoadSprite(std::string(kAtlas) + "#" + name)) return s;
    return disc;
}

GallerySkin GallerySkin::Load() {
    using platform::Assets;
    using platform::ProceduralSprites;
    GallerySkin skin;
    skin.shadow = ProceduralSprites::SoftShadow(28, 22);
    skin.disc = ProceduralSprites::Disc(96);
    skin.pill = ProceduralSprites::RoundedRect(18);
    // A starting value: the atlas branch replaces it only when the gold fill loads.
    skin.barFill = skin.pill;
    skin.glow = ProceduralSprites::Glow(384);
    // Set before the atlas is tried, so both return paths carry the font.
    skin.controls.font = skin.bodyFont;
    auto atlas = [](const char* name) {
        return Assets::LoadSprite(std::string(kAtlas) + "#" + name);
    };
    // The panel is loaded as a probe: an atlas whose description exists but whose panel does not
    // load counts as no atlas.
    if (Assets::Exists(std::string(kAtlas) + ".json") && atlas("panel")) {
        skin.fromAtlas = true;
        skin.card = atlas("panel");
        skin.row = atlas("card");
        skin.buttonGreen = atlas("button_primary");
        skin.buttonBlue = atlas("button_secondary");
        skin.buttonGrey = atlas("button_disabled");
        skin.buttonPink = atlas("button_warning");
        skin.ring = atlas("radial_ring");
        if (auto gold = atlas("bar_fill_gold")) skin.barFill = gold;
        skin.controls.button = skin.buttonGreen;
        skin.controls.sliderTrack = atlas("slider_track");
        skin.controls.sliderFill = atlas("slider_fill");
        skin.controls.knob = atlas("slider_knob");
        skin.controls.checkBackground = atlas("toggle_off");
        skin.controls.checkmark = atlas("toggle_on");
        skin.controls.panel = skin.card;
        // The green button, the ring and the slider knob stand for the rest of the atlas. If one
        // is empty, control falls to the shapes below, which replace the card, buttons, ring and
        // controls set above.
        if (skin.buttonGreen && skin.ring && skin.controls.knob) return skin;
    }
    // No atlas (or an incomplete one): white shapes tinted by the palette.
    skin.fromAtlas = false;
    auto rounded = ProceduralSprites::RoundedRect(36);
    skin.card = rounded;
    skin.row = ProceduralSprites::RoundedRect(24);
    skin.buttonGreen = skin.buttonBlue = skin.buttonGrey = skin.buttonPink =
        ProceduralSprites::RoundedRect(40);
    skin.ring = ProceduralSprites::Ring(192, 26);
    skin.controls.button = skin.buttonGreen;
    skin.controls.sliderTrack = skin.pill;
    skin.controls.sliderFill = skin.pill;
    skin.controls.knob = ProceduralSprites::Disc(64);
    skin.controls.checkBackground = ProceduralSprites::RoundedRect(34);
    skin.controls.checkmark = ProceduralSprites::Disc(56);
    skin.controls.panel = skin.card;
    return skin;
}

}  // namespace lt::app
