#pragma once
// The interface as input sees it. The interface lives above input, so it installs itself here
// when its first canvas is made (platform/ui/ui_raycaster.cpp); until then there is nothing of
// it to hit, and every object is placed by its collider or drawing.
#include <optional>
#include <vector>

#include "platform/input/raycast_result.hpp"
#include "platform/math.hpp"
#include "platform/render/render_order.hpp"

namespace lt::platform {

class GameObject;

// A hit on a camera-space canvas: sorted with the world's hits by order, then depth.
struct InterfaceHit {
    RenderOrder order;
    int depth = 0;
    RaycastResult result;
};

class InterfaceRaycaster {
public:
    virtual ~InterfaceRaycaster() = default;
    // Places the interface again (the event system does it at most once a frame).
    virtual void Rebuild() = 0;
    // The interface under screen point p: overlay hits topmost first into `overlays`,
    // camera-space hits into `camera` (in no order).
    virtual void Collect(Vec2 p, std::vector<RaycastResult>& overlays,
                         std::vector<InterfaceHit>& camera) = 0;
    // The screen rectangle of an interface object; nullopt when the object is not one (no
    // rect transform under a canvas), else whether it has one now.
    virtual std::optional<bool> ScreenRectOf(const GameObject* object, Rect& out) = 0;

    static void Install(InterfaceRaycaster* raycaster);
    static InterfaceRaycaster* Installed();
};

}  // namespace lt::platform
