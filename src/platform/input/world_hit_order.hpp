#pragma once
// Where a collider's object sorts among what is drawn: the sorting of the drawable on the
// collider's object (or below it), its sorting group, and its distance from the main camera.
#include "platform/render/render_order.hpp"

namespace lt::platform {

class Collider2D;

class WorldHitOrder {
public:
    static RenderOrder Of(const Collider2D* collider);
};

}  // namespace lt::platform
