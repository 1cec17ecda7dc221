#pragma once
// A 2D shape on a world object that the pointer and point queries find. The shape follows the
// object's transform (position, rotation, scale).
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace lt::platform {

class Collider2D : public Component {
public:
    Vec2 offset{0, 0};  // local units
    bool isTrigger = false;

    Collider2D();
    ~Collider2D() override;

    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // Axis-aligned world bounds.
    virtual Rect bounds() const = 0;

    // Every collider (inactive ones included: check isActiveAndEnabled).
    static const std::vector<Collider2D*>& All();
};

}  // namespace lt::platform
