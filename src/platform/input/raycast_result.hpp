#pragma once
// One thing under the pointer: an interface graphic or a world collider.
#include "platform/game_object.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class Camera;

struct RaycastResult {
    enum class Source { None, Interface, World };
    Ref<GameObject> gameObject;
    Source source = Source::None;
    Vec2 screenPosition;
    Vec3 worldPosition;    // World: the point on the x/y plane of the collider
    int sortingLayer = 0;  // drawing position of the sorting layer
    int sortingOrder = 0;
    int depth = 0;             // interface: drawing index inside its canvas
    Camera* camera = nullptr;  // the camera the hit was found through, if any

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace lt::platform
