// What the page around the web build calls into: the browser's back gesture, the page going to
// the background, and where an object is on the page (so that a browser test can touch it with
// real touch events).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_target.hpp"
#include "platform/object_path.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/ui_system.hpp"

using lt::platform::InputEvent;

extern "C" {

namespace {
void SendBackKey(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    e.key = lt::platform::KeyCode::Escape;
    lt::platform::Input::Enqueue(e);
}
}  // namespace

// The back gesture is the back key of a phone: Escape, held for one frame (the game's frame,
// already asked for, runs before this animation-frame callback in the next round).
EMSCRIPTEN_KEEPALIVE void lt_web_back() {
    SendBackKey(InputEvent::Type::KeyDown);
    emscripten_request_animation_frame(
        [](double, void*) -> EM_BOOL {
            SendBackKey(InputEvent::Type::KeyUp);
            return EM_FALSE;
        },
        nullptr);
}

// The page went to the background (another tab, the home screen, the tab closing) or came
// back. Called from the browser's own event: a hidden page runs no more frames, so the game's
// pause (which saves) cannot wait for the next one.
EMSCRIPTEN_KEEPALIVE void lt_web_pause(int paused) {
    lt::platform::Engine::SendApplicationPause(paused != 0);
}

// The point of the page (CSS pixels from the canvas's top-left) that reaches the object at
// PATH, as "x y"; or "error: why".
EMSCRIPTEN_KEEPALIVE const char* lt_web_locate(const char* path) {
    static std::string answer;
    std::string error;
    lt::platform::UiSystem::Rebuild();
    lt::platform::GameObject* go = lt::platform::ObjectPath::Find(path ? path : "", &error);
    lt::platform::Vec2 p;
    if (!error.empty()) {
        answer = "error: " + error;
    } else if (!go) {
        answer = "error: no object matches";
    } else if (!lt::platform::PointerTarget::ScreenPointOf(go, p)) {
        answer = "error: no place on screen";
    } else if (!lt::platform::PointerTarget::Reaches(go, p, error)) {
        answer = "error: cannot reach it: " + error;
    } else {
        float ratio =
            lt::platform::Screen::pixelRatio() > 0 ? lt::platform::Screen::pixelRatio() : 1;
        float x = p.x / ratio;
        float y = (static_cast<float>(lt::platform::Screen::height()) - p.y) / ratio;
        answer = std::to_string(x) + " " + std::to_string(y);
    }
    return answer.c_str();
}
}
#endif
