/*
 * Builds a complete set of colours and accessories, either fixed or derived from a track, its
 * album and a variant number. The track route seeds a random generator from the names and the
 * variant, so equal inputs give equal looks. Skin and hair colour come from that generator,
 * clothing colours from rotating the album's palette, and props from the kind of track. The order
 * of random draws is part of the result: an extra draw in the middle changes those after it.
 */
#include "performer_look.hpp"

#include <iterator>

#include "palette.hpp"
#include "rng.hpp"

namespace contentgen::art {

namespace {

// The index wraps, so callers can pass a raw random number or a growing variant; with three
// options, 4 picks the second.
template <typename T, size_t N>
const T& Pick(const T (&options)[N], std::uint64_t index) {
    return options[index % N];
}

// Keeps album colours readable as clothes: never near-black, never washed out.
Rgb Wearable(Rgb c) {
    // Brightness is measured once, so at most one correction applies, and values from 0.22 to 0.9
    // pass unchanged.
    const double l = Luma(c);
    if (l < 0.22) c = Lighten(c, 0.3);
    if (l > 0.9) c = Darken(c, 0.12);
    return c;
}

}  // namespace

// Sets all eight colours; headwear, props, headphones and glow keep the struct's defaults of none
// or off.
PerformerLook DefaultLook() {
    PerformerLook look;
    look.skin = palette::SkinTones[0];
    look.hair = palette::HairColors[1];
    look.shirt = Hex(0x5ad1c6);
    look.shirtTrim = Hex(0xfff1d6);
    look.pants = Hex(0x5b5f9e);
    look.shoes = Hex(0xff7a6b);
    look.accent = Hex(0xffc933);
    look.eyes = palette::EyeDark;
    look.hairStyle = HairStyle::Short;
    look.mark = ShirtMark::Heart;
    return look;
}

PerformerLook TrackLook(const std::string& trackId, TrackKind kind, const AlbumStyle& style,
                        int variant) {
    PerformerLook look;
    // The sign is dropped, so variants -2 and 2 give the same performer.
    const std::uint64_t v = static_cast<std::uint64_t>(variant < 0 ? -variant : variant);
    Rng rng(HashName(trackId, HashName(style.albumId)) ^ (v * 0x9e3779b97f4a7c15ull));
    look.skin = Pick(palette::SkinTones, rng.Next());
    look.hair = Pick(palette::HairColors, rng.Next());
    // The album's three colours take turns on shirt, trim and accent, so that performers of the
    // same kind of track still stand apart on the stage.
    const Rgb colours[] = {style.primary, style.secondary, style.accent};
    // Consecutive indices keep the three roles on different palette entries. Variant 0 wears
    // primary, secondary, accent; variant 1 wears secondary, accent, primary.
    look.shirt = Wearable(Pick(colours, v));
    look.shirtTrim = Wearable(Pick(colours, v + 1));
    look.accent = Wearable(Pick(colours, v + 2));
    look.pants = Mix(Darken(Wearable(Pick(colours, v + 1)), 0.35), Hex(0x3a3560), 0.35);
    look.shoes = Wearable(Mix(style.accent, palette::White, 0.1));
    look.eyes = palette::EyeDark;
    switch (kind) {
        case TrackKind::Beat: {
            look.headphones = true;
            constexpr Headwear hats[] = {Headwear::Cap, Headwear::CapBackwards, Headwear::Beanie};
            look.headwear = Pick(hats, v);
            look.propLeft = look.propRight = HandProp::Drumstick;
            constexpr HairStyle hair[] = {HairStyle::Short, HairStyle::Spiky, HairStyle::Fluffy};
            // The base style advances only after all three hats have been used, and the random 0
            // or 1 may move it one further. Variant 4 wears the cap backwards with spiky or fluffy
            // hair.
            look.hairStyle = Pick(hair, v / 3 + rng.Next() % 2);
            constexpr ShirtMark marks[] = {ShirtMark::Stripes, ShirtMark::Star, ShirtMark::None};
            look.mark = Pick(marks, v);
            break;
        }
        case TrackKind::Effect: {
            constexpr Headwear eyewear[] = {Headwear::Goggles, Headwear::Visor};
            look.headwear = Pick(eyewear, v);
            look.glow = true;
            look.propLeft = look.propRight = HandProp::Sparkle;
            constexpr HairStyle hair[] = {HairStyle::Spiky, HairStyle::Fluffy, HairStyle::Short};
            look.hairStyle = Pick(hair, v / 2 + rng.Next() % 2);
            look.mark = ShirtMark::Bolt;
            break;
        }
        case TrackKind::Melody: {
            constexpr Headwear hats[] = {Headwear::Beret, Headwear::Fedora, Headwear::Beret};
            look.headwear = Pick(hats, v);
            constexpr BodyProp instruments[] = {BodyProp::Guitar, BodyProp::Keytar};
            // The sum makes the instruments run guitar, keytar, keytar, guitar, so variants 0 and
            // 2 share a beret but not an instrument.
            look.bodyProp = Pick(instruments, v / 2 + v);
            constexpr HairStyle hair[] = {HairStyle::Fluffy, HairStyle::Short, HairStyle::Long};
            look.hairStyle = Pick(hair, v + rng.Next() % 2);
            look.mark = ShirtMark::Note;
            break;
        }
        case TrackKind::Voice: {
            constexpr Headwear bows[] = {Headwear::Bow, Headwear::None};
            look.headwear = Pick(bows, v);
            constexpr HairStyle hair[] = {HairStyle::Long, HairStyle::Bun};
            // The same index drives headwear and hair, so the bow goes with long hair and the bun
            // stays bare. The shirt mark changes every second variant, giving four combinations.
            look.hairStyle = Pick(hair, v);
            look.propRight = HandProp::Microphone;
            constexpr ShirtMark marks[] = {ShirtMark::Heart, ShirtMark::Star};
            look.mark = Pick(marks, v / 2);
            break;
        }
    }
    return look;
}

}  // namespace contentgen::art
