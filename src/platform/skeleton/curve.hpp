#pragma once
// How a key of a skeleton timeline moves towards the next key: straight, held until the next key,
// or along a cubic bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1).
#include <array>

namespace lt::platform::skeleton {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    std::array<float, 4> bezier{0, 0, 1, 1};  // cx1, cy1, cx2, cy2

    static Curve Linear() { return {}; }
    static Curve Stepped() { return {Kind::Stepped, {0, 0, 1, 1}}; }
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2) {
        return {Kind::Bezier, {cx1, cy1, cx2, cy2}};
    }

    // Progress 0..1 at the time fraction t (0..1) between the two keys.
    float Apply(float t) const;
};

}  // namespace lt::platform::skeleton
