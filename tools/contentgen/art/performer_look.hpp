#pragma once
// What one performer wears: colours and accessories, chosen from the track's kind, the album's
// style and a variant. The parts painter draws from this alone.
#include <string>

#include "art.hpp"

namespace contentgen::art {

enum class HairStyle { Short, Fluffy, Spiky, Bun, Long };
enum class Headwear { None, Cap, CapBackwards, Beanie, Beret, Fedora, Bow, Goggles, Visor };
enum class HandProp { None, Drumstick, Microphone, Sparkle };
enum class BodyProp { None, Guitar, Keytar };
enum class ShirtMark { None, Star, Bolt, Note, Heart, Stripes };

struct PerformerLook {
    Rgb skin, hair, shirt, shirtTrim, pants, shoes, accent, eyes;
    HairStyle hairStyle = HairStyle::Short;
    Headwear headwear = Headwear::None;
    bool headphones = false;
    HandProp propLeft = HandProp::None, propRight = HandProp::None;
    BodyProp bodyProp = BodyProp::None;
    ShirtMark mark = ShirtMark::None;
    bool glow = false;  // a soft aura behind the performer (effects)
};

// The performer without a track: friendly, neutral colours, no instrument.
PerformerLook DefaultLook();
// A track's performer: kind decides the props and headwear family, the album its colours, the
// variant (and the track id, for hair and skin tone) the details.
PerformerLook TrackLook(const std::string& trackId, TrackKind kind, const AlbumStyle& style,
                        int variant);

}  // namespace contentgen::art
