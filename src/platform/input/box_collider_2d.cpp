#include "platform/input/box_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/transform.hpp"

namespace lt::platform {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec2 local = transform()->WorldToLocal().Apply(worldPoint) - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

Rect BoxCollider2D::bounds() const {
    Affine2D m = transform()->LocalToWorld();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : {Vec2{-0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.5f, -0.5f}}) {
        Vec2 p = m.Apply(offset + Vec2::Scale(c, size));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace lt::platform
