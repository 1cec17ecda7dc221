#pragma once
// Clips everything under its object to its rectangle (on screen), for scroll views. Children
// outside the rectangle are neither drawn nor hit.
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace lt::platform {

class RectMask2D : public Component {
public:
    // Extra room on each side, in canvas units (negative shrinks).
    Vec2 softnessPadding{0, 0};
};

}  // namespace lt::platform
