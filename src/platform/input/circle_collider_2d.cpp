/*
 * Hit test and bounds for a disc that stays round under uneven scaling, both using one world
 * radius.
 */
#include "platform/input/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/transform.hpp"

namespace lt::platform {

float CircleCollider2D::WorldRadius() const {
    Vec3 s = transform()->lossyScale();
    // Absolute values keep mirrored objects positive: radius 0.5 at scale (-2, 1) gives 1.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec2 centre = transform()->LocalToWorld().Apply(offset);
    return Vec2::Distance(centre, worldPoint) <= WorldRadius();
}

Rect CircleCollider2D::bounds() const {
    Vec2 c = transform()->LocalToWorld().Apply(offset);
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace lt::platform
