#pragma once
// A disc of `radius` (local units, scaled by the larger of the object's x and y scale)
// centred on `offset`.
#include "platform/input/collider_2d.hpp"

namespace lt::platform {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vec2 worldPoint) const override;
    Rect bounds() const override;

private:
    float WorldRadius() const;
};

}  // namespace lt::platform
