#pragma once
// A rectangle of `size` (local units) centred on `offset`.
#include "platform/input/collider_2d.hpp"

namespace lt::platform {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 worldPoint) const override;
    Rect bounds() const override;
};

}  // namespace lt::platform
