/*
 * Keeps the polled state of pointer, buttons, keys and touches in static members, built from
 * queued events. ProcessQueue clears the per-frame flags, then applies each event before handing
 * it to the sink, so a handler that polls sees the state as of its own event. Held flags last
 * until the release; down and up flags and the scroll last one frame.
 */
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/time.hpp"

namespace lt::platform {

namespace {
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
// There is no range check: the key must lie below KeyCode::Count, the size of the key arrays.
int KeyIndex(KeyCode k) {
    return static_cast<int>(k);
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && _held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && _down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && _up[button];
}

Touch Input::GetTouch(int index) {
    // A bad index gives a default touch, finger 0 at the origin, which looks like a real one;
    // check touchCount first.
    if (index < 0 || index >= touchCount()) return {};
    return _touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(KeyCode key) {
    return _keyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return _keyDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return _keyUp[KeyIndex(key)];
}

bool Input::anyKeyDown() {
    for (bool d : _keyDown)
        if (d) return true;
    for (bool d : _down)
        if (d) return true;
    return false;
}

void Input::Enqueue(const InputEvent& event) {
    // An event queued while ProcessQueue runs lands in the already emptied queue and waits for the
    // next call.
    _queue.push_back(event);
    // Without a stamp of its own the event happened when it was handed over: a scripted tap on
    // the virtual clock, not at the frame that gets to it.
    if (_queue.back().time < 0) _queue.back().time = Time::unscaledTime();
}

void Input::BeginFrame() {
    std::fill(std::begin(_down), std::end(_down), false);
    std::fill(std::begin(_up), std::end(_up), false);
    std::fill(std::begin(_keyDown), std::end(_keyDown), false);
    std::fill(std::begin(_keyUp), std::end(_keyUp), false);
    _scroll = {};
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            _mouse = e.position;
            _pressTime = e.time;
            if (ValidButton(e.button)) {
                _held[e.button] = true;
                _down[e.button] = true;
            }
            break;
        case InputEvent::Type::PointerMove:
            _mouse = e.position;
            break;
        case InputEvent::Type::PointerUp:
            _mouse = e.position;
            if (ValidButton(e.button)) {
                _held[e.button] = false;
                _up[e.button] = true;
            }
            break;
        case InputEvent::Type::KeyDown:
            // Must be tested before the held flag is set on the next line, or no press would ever
            // register as new.
            if (!_keyHeld[KeyIndex(e.key)]) _keyDown[KeyIndex(e.key)] = true;  // not on auto-repeat
            _keyHeld[KeyIndex(e.key)] = true;
            break;
        case InputEvent::Type::KeyUp:
            _keyHeld[KeyIndex(e.key)] = false;
            _keyUp[KeyIndex(e.key)] = true;
            break;
        case InputEvent::Type::Scroll:
            _scroll += e.scroll;
            break;
        case InputEvent::Type::TouchDown:
            _touches.push_back({e.fingerId, e.position});
            break;
        case InputEvent::Type::TouchUp:
            // Later touches move down one index, so follow a finger by its fingerId, not by its
            // index.
            std::erase_if(_touches, [&](const Touch& t) { return t.fingerId == e.fingerId; });
            break;
    }
}

// Held buttons and keys are dropped without setting their up flags, and queued events are
// discarded unapplied.
void Input::Reset() {
    BeginFrame();
    std::fill(std::begin(_held), std::end(_held), false);
    std::fill(std::begin(_keyHeld), std::end(_keyHeld), false);
    _touches.clear();
    _queue.clear();
    _mouse = {};
}

}  // namespace lt::platform
