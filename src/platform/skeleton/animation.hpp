#pragma once
// A keyframed skeleton animation: per bone, rotation (degrees added to the setup pose),
// translation (added) and scale (multiplying); per slot, the attachment shown and the colour
// (replacing the setup colour). Before a timeline's first key its first value holds, after the
// last key the last value; an attachment timeline leaves the slot alone before its first key.
#include <optional>
#include <string>
#include <vector>

#include "platform/math.hpp"
#include "platform/skeleton/curve.hpp"

namespace lt::platform::skeleton {

class Skeleton;

struct ScalarKey {
    float time = 0;
    float value = 0;
    Curve curve;  // towards the next key
};
struct VectorKey {
    float time = 0;
    float x = 0, y = 0;
    Curve curve;
};
struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};
struct ColorKey {
    float time = 0;
    Color color;
    Curve curve;
};

struct BoneTimelines {
    int bone = -1;  // index in the skeleton data
    std::vector<ScalarKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
};
struct SlotTimelines {
    int slot = -1;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

// Values of a timeline at a time (the sampling rules above).
float Sample(const std::vector<ScalarKey>& keys, float time);
Vec2 Sample(const std::vector<VectorKey>& keys, float time);
Color Sample(const std::vector<ColorKey>& keys, float time);
// The key in force at `time`, or nullptr before the first key.
const AttachmentKey* KeyAt(const std::vector<AttachmentKey>& keys, float time);

class Animation {
public:
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;   // how the content means it to be played (the caller decides)
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;

    // Poses the skeleton at `time` (seconds into the animation), blended over its current pose
    // by `alpha` (1 replaces it). Additive: the bone values are added to (scales multiply) the
    // current pose instead, so a motion plays on top of whatever pose is held. Attachments switch
    // whenever alpha > 0.5, so a crossfade shows one picture at a time.
    void Apply(Skeleton& skeleton, float time, float alpha, bool additive = false) const;
};

}  // namespace lt::platform::skeleton
