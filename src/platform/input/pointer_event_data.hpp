#pragma once
// The state of the pointer as the handlers see it: where it is, how it moved since the last
// event, where it went down, what is under it and what it pressed or drags.
#include "platform/input/raycast_result.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class GameObject;

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    Vec2 position;       // screen pixels, origin lower left
    Vec2 delta;          // since the previous pointer event
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object that was under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold =
        true;  // a drag handler may turn the threshold off when a drag may start
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool pressed = false;  // the button is held

    // The camera the press (or the current hit) was found through; nullptr for overlays.
    Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }

    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

}  // namespace lt::platform
