#pragma once
// The pointer (mouse and touch as one) and keys as the game polls them, per frame:
//
//   if (Input::GetMouseButtonDown(0) && !Utils::HasElementAtMousePos()) ...
//   if (Input::GetKeyDown(KeyCode::Escape)) ...   // the back key
//
// Events are queued by the backend and by automation, and applied at the start of the frame's
// input phase, where the event system also sees each pointer event in order.
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/input/key_code.hpp"
#include "platform/math.hpp"

namespace lt::platform {

struct Touch {
    long long fingerId = 0;
    Vec2 position;
};

class Input {
public:
    static Vec3 mousePosition() { return {_mouse.x, _mouse.y, 0}; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta() { return _scroll; }
    static int touchCount() { return static_cast<int>(_touches.size()); }
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Unscaled time of the latest pointer press (the start of the gesture a click ends), and
    // of the event being handled right now (outside event handling: the last event's).
    static double LastPressTime() { return _pressTime; }
    static double CurrentEventTime() { return _eventTime; }

    // Backend and automation: queue an event for the next input phase (main thread).
    static void Enqueue(const InputEvent& event);
    // Frame loop: clears last frame's down/up flags, applies the queue and hands every event
    // to `sink` (the event system) in order.
    template <typename Sink>
    static void ProcessQueue(Sink&& sink) {
        BeginFrame();
        std::vector<InputEvent> events;
        events.swap(_queue);
        for (const InputEvent& e : events) {
            _eventTime = e.time;
            Apply(e);
            sink(e);
        }
    }
    static bool HasQueuedEvents() { return !_queue.empty(); }
    // Forgets every state (tests; losing focus releases everything).
    static void Reset();

private:
    static void BeginFrame();
    static void Apply(const InputEvent& e);
    static constexpr int kButtons = 3;
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static inline Vec2 _mouse;
    static inline Vec2 _scroll;
    static inline bool _held[kButtons] = {};
    static inline bool _down[kButtons] = {};
    static inline bool _up[kButtons] = {};
    static inline bool _keyHeld[kKeys] = {};
    static inline bool _keyDown[kKeys] = {};
    static inline bool _keyUp[kKeys] = {};
    static inline std::vector<Touch> _touches;
    static inline std::vector<InputEvent> _queue;
    static inline double _pressTime = 0;
    static inline double _eventTime = 0;
};

}  // namespace lt::platform
