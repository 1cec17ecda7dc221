#pragma once
// The axis-aligned rectangle around a few points, and around a rectangle's corners carried by a
// transform (what sprites, interface elements, rect transforms and box colliders cover).
#include <algorithm>
#include <initializer_list>

#include "platform/math.hpp"

namespace lt::platform {

inline Rect BoundsOf(std::initializer_list<Vec2> points) {
    const Vec2& first = *points.begin();
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect TransformedBounds(const Affine2D& m, const Rect& r) {
    return BoundsOf({m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                     m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})});
}

}  // namespace lt::platform
