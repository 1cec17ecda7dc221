#pragma once
// Keyframed skeleton animations as they are written to the skeleton file, and the sampling of
// their timelines (the same rules the runtime follows: see docs/formats/skeleton.md).
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace contentgen::art {

// How a key interpolates towards the next key.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
    std::array<double, 4> bezier{0, 0, 1, 1};  // cx1, cy1, cx2, cy2 in 0..1

    static Curve Linear() { return {}; }
    static Curve Stepped() { return {Kind::Stepped, {0, 0, 1, 1}}; }
    static Curve Bezier(double cx1, double cy1, double cx2, double cy2) {
        return {Kind::Bezier, {cx1, cy1, cx2, cy2}};
    }
    static Curve EaseInOut() { return Bezier(0.42, 0, 0.58, 1); }
    static Curve EaseOut() { return Bezier(0.2, 0.7, 0.4, 1); }
    static Curve EaseIn() { return Bezier(0.5, 0, 0.8, 0.4); }
    // Progress (0..1) at time fraction t (0..1).
    double Apply(double t) const;
};

struct ScalarKey {
    double time = 0;
    double value = 0;
    Curve curve;
};
struct VectorKey {
    double time = 0;
    double x = 0, y = 0;
    Curve curve;
};
struct AttachmentKey {
    double time = 0;
    std::optional<std::string> name;  // none hides the slot
};
struct ColorKey {
    double time = 0;
    std::array<double, 4> rgba{1, 1, 1, 1};
    Curve curve;
};

struct BoneTimelines {
    std::vector<ScalarKey> rotate;     // degrees added to the setup rotation
    std::vector<VectorKey> translate;  // added to the setup position
    std::vector<VectorKey> scale;      // multiplies the setup scale
};
struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;  // replaces the setup colour
};

struct Animation {
    double duration = 0;
    bool loop = false;  // how the game means to play it; the runtime decides
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
};

// Sampling: before the first key the first key's value holds, after the last the last's.
double Sample(const std::vector<ScalarKey>& keys, double time, double fallback);
std::array<double, 2> Sample(const std::vector<VectorKey>& keys, double time,
                             std::array<double, 2> fallback);
std::array<double, 4> Sample(const std::vector<ColorKey>& keys, double time,
                             std::array<double, 4> fallback);
// The attachment shown at `time`, or `fallback` when the timeline is empty or starts later.
std::optional<std::string> Sample(const std::vector<AttachmentKey>& keys, double time,
                                  const std::optional<std::string>& fallback);

nlohmann::ordered_json ToJson(const Animation& animation);
// Throws std::runtime_error naming the offending member.
Animation AnimationFromJson(const nlohmann::json& json);

}  // namespace contentgen::art
