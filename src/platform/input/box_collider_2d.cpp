/*
 * Tests points against a box that may be rotated or scaled, and computes its enclosing world
 * rectangle.
 */
#include "platform/input/box_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/bounds.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    // Bringing the point into local space lets plain half-size comparisons cover rotation; edges
    // count as inside.
    Vec2 local = transform()->WorldToLocal().Apply(worldPoint) - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

Rect BoxCollider2D::bounds() const {
    Affine2D m = transform()->LocalToWorld();
    auto corner = [&](float x, float y) { return m.Apply(offset + Vec2::Scale({x, y}, size)); };
    return BoundsOf(
        {corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)});
}

}  // namespace lt::platform
