#pragma once
// One raw input event, as the display backend or an automation script hands it to the engine.
// Both go through the same queue, so a scripted tap is handled exactly like a real one.
// Positions are screen pixels with the origin at the lower left.
#include "platform/input/key_code.hpp"
#include "platform/math.hpp"

namespace lt::platform {

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Scroll,
        TouchDown,
        TouchUp
    };
    Type type = Type::PointerMove;
    Vec2 position;   // pointer events
    int button = 0;  // 0 left / touch, 1 right, 2 middle
    KeyCode key = KeyCode::None;
    Vec2 scroll;             // Scroll: wheel steps (y up)
    long long fingerId = 0;  // TouchDown / TouchUp: counts touches; the pointer comes separately
    // When it happened, on the unscaled clock (Time::unscaledTime). Negative: unknown, the
    // moment it is queued.
    double time = -1;
};

}  // namespace lt::platform
