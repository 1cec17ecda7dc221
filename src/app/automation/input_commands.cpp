/*
 * Turns one JSON script line into synthetic pointer and key events, or a screenshot request,
 * spread over frames by coroutines. Commands that name a target first resolve its PATH through
 * Aim, then queue a press, and yield a frame between events so that press, moves and release fall
 * in separate frames. A bad argument or an unreachable target is reported through ctx.Fail before
 * an event is queued, so such a failure leaves no pointer held down. Register binds the command
 * names and adds two annotators that put screen rectangles and label texts into the tree dump.
 */
#include "app/automation/input_commands.hpp"

#include <memory>

#include "app/automation/automation.hpp"
#include "app/automation/stage_automation.hpp"
#include "app/presentation.hpp"
#include "platform/coroutine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_target.hpp"
#include "platform/object_path.hpp"
#include "platform/render/screen.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::app {
namespace {

using platform::InputEvent;
using platform::Vec2;

// A time of -1 stands for no particular moment; only the press of a tap with "at_beat" passes a
// real one.
void Pointer(InputEvent::Type type, Vec2 p, double time = -1) {
    InputEvent e;
    e.type = type;
    e.position = p;
    e.time = time;
    platform::Input::Enqueue(e);
}

// Resolves a PATH to an on-screen point that reaches the object.
bool Aim(const nlohmann::json& value, const char* what, CommandContext& ctx, Vec2& out,
         bool mustReach = true) {
    if (!value.is_string()) {
        ctx.Fail(std::string("\"") + what + "\" needs a PATH");
        return false;
    }
    std::string path = value.get<std::string>();
    std::string error;
    platform::UiSystem::Rebuild();
    platform::GameObject* go = platform::ObjectPath::Find(path, &error);
    // A malformed PATH fills error, while a well-formed one that matches nothing gives null with
    // error empty, so the two get different messages.
    if (!error.empty()) {
        ctx.Fail("bad PATH '" + path + "': " + error);
        return false;
    }
    if (!go) {
        ctx.Fail("no object matches '" + path + "'");
        return false;
    }
    if (!platform::PointerTarget::ScreenPointOf(go, out)) {
        ctx.Fail("'" + path + "' has no place on screen");
        return false;
    }
    // The end of a drag passes mustReach as false: it needs a point on screen but may be covered
    // by another object.
    if (mustReach && !platform::PointerTarget::Reaches(go, out, error)) {
        ctx.Fail("cannot reach '" + path + "': " + error);
        return false;
    }
    return true;
}

// With "at_beat": B the press happens at the moment the stage's clock is heard on total beat B
// (fractions allowed), stamped with that moment on the virtual clock even when it falls between
// two frames; the game times a tap by its event's stamp, so the frame rate does not matter.
constexpr double kAtBeatSlack = 0.5;  // game seconds

// Polls once per frame until the heard moment of the beat has come, then writes the press's time
// on the unscaled clock to stamp. The moment is asked for again on each pass, as it may be unknown
// at first or shift during the wait. On failure stamp is left alone and the coroutine ends
// normally, so the caller must look at ctx.failed().
platform::Coroutine WaitForBeat(const nlohmann::json& line, CommandContext& ctx, double& stamp) {
    const auto& at = line["at_beat"];
    if (!at.is_number() || at.get<double>() < 1) {
        ctx.Fail("\"at_beat\" needs a total beat, 1 or more");
        co_return;
    }
    const double beat = at.get<double>();
    // The limit runs on the unscaled clock, so it also ends a wait during which game time stands
    // still.
    const double deadline = platform::Time::unscaledTime() + line.value("timeout", 120.0);
    bool first = true;
    while (true) {
        std::optional<double> moment = HeardBeatTime(beat);
        const float scale = platform::Time::timeScale();
        if (moment && platform::Time::time() >= *moment) {
            // late is in game seconds but the stamp is unscaled: 0.02 s late at time scale 0.5
            // puts the stamp 0.04 s back.
            const double late = platform::Time::time() - *moment;
            // Taps of one beat come one after another, a frame or two apart; a moment long
            // gone is a script that cannot keep time.
            if (first && late > kAtBeatSlack) {
                // Only the first pass can fail for lateness; after that an overshoot comes from a
                // long frame and the stamp makes up for it.
                ctx.Fail("at_beat " + at.dump() + " had passed " + std::to_string(late) +
                         " s before the tap came up");
                co_return;
            }
            // Standing still (a hint waits for this very tap), the press happens now.
            stamp = scale > 0 ? platform::Time::unscaledTime() - late / scale
                              : platform::Time::unscaledTime();
            co_return;
        }
        first = false;
        if (platform::Time::unscaledTime() >= deadline) {
            ctx.Fail("timed out waiting for at_beat " + at.dump());
            co_return;
        }
        co_await platform::NextFrame();
    }
}

// The target is resolved after the wait, so the press lands where the object is at that beat and
// not where it was when the command began.
platform::Coroutine TapCommand(const nlohmann::json& line, CommandContext& ctx) {
    double stamp = -1;
    if (line.contains("at_beat")) {
        co_await WaitForBeat(line, ctx, stamp);
        if (ctx.failed()) co_return;
    }
    Vec2 p;
    if (!Aim(line["tap"], "tap", ctx, p)) co_return;
    Pointer(InputEvent::Type::PointerDown, p, stamp);
    co_await platform::NextFrame();
    Pointer(InputEvent::Type::PointerUp, p);
    co_await platform::NextFrame();
}

// The press gets a frame of its own before the hold starts, so even a hold of 0 releases in a
// later frame.
platform::Coroutine PressCommand(const nlohmann::json& line, CommandContext& ctx) {
    double hold = 0.5;
    if (!OptionalSeconds(line, "hold", 0.5, hold, ctx)) co_return;
    Vec2 p;
    if (!Aim(line["press"], "press", ctx, p)) co_return;
    Pointer(InputEvent::Type::PointerDown, p);
    co_await platform::NextFrame();
    co_await platform::WaitForSecondsRealtime(hold);
    Pointer(InputEvent::Type::PointerUp, p);
    co_await platform::NextFrame();
}

// Down at `from`, one move per frame along the line, up at `to`.
platform::Coroutine Stroke(Vec2 from, Vec2 to, double duration) {
    Pointer(InputEvent::Type::PointerDown, from);
    co_await platform::NextFrame();
    double start = platform::Time::unscaledTime();
    while (true) {
        // A duration of 0 gives t = 1 at once and skips the loop. With 0.5 s, a frame 0.125 s
        // after the start moves to a quarter of the line.
        double t = duration > 0 ? (platform::Time::unscaledTime() - start) / duration : 1;
        if (t >= 1) break;
        Pointer(InputEvent::Type::PointerMove, Vec2::Lerp(from, to, static_cast<float>(t)));
        co_await platform::NextFrame();
    }
    // The loop stops before it sends t = 1, so the exact end goes out as a move of its own, a
    // frame ahead of the release.
    Pointer(InputEvent::Type::PointerMove, to);
    co_await platform::NextFrame();
    Pointer(InputEvent::Type::PointerUp, to);
    co_await platform::NextFrame();
}

// Both ends are fixed before the press; an object that moves during the stroke is not followed.
platform::Coroutine DragCommand(const nlohmann::json& line, CommandContext& ctx) {
    double duration = 0.5;
    if (!OptionalSeconds(line, "duration", 0.5, duration, ctx)) co_return;
    Vec2 from, to;
    if (!Aim(line["drag"], "drag", ctx, from)) co_return;
    if (!Aim(line["to"], "to", ctx, to, false)) co_return;
    co_await Stroke(from, to, duration);
}

platform::Coroutine SwipeCommand(const nlohmann::json& line, CommandContext& ctx) {
    double duration = 0.15;
    if (!OptionalSeconds(line, "duration", 0.15, duration, ctx)) co_return;
    Vec2 from;
    if (!Aim(line["swipe"], "swipe", ctx, from)) co_return;
    std::string dir =
        line.contains("dir") && line["dir"].is_string() ? line["dir"].get<std::string>() : "";
    // Pointer y grows upwards, hence the minus for "down". On a screen 1920 pixels high the stroke
    // is 480 long, and its end is not clamped to the screen.
    float d = 0.25f * static_cast<float>(platform::Screen::height());
    Vec2 delta;
    if (dir == "down")
        delta = {0, -d};
    else if (dir == "up")
        delta = {0, d};
    else if (dir == "left")
        delta = {-d, 0};
    else if (dir == "right")
        delta = {d, 0};
    else {
        ctx.Fail("\"dir\" must be down, up, left or right");
        co_return;
    }
    co_await Stroke(from, from + delta, duration);
}

// Queues one raw event without a target check, so the script itself has to pair each "down" with
// an "up".
platform::Coroutine PointerCommand(const nlohmann::json& line, CommandContext& ctx) {
    std::string what = line["pointer"].is_string() ? line["pointer"].get<std::string>() : "";
    if (!line["x"].is_number() || !line["y"].is_number()) {
        ctx.Fail("\"pointer\" needs \"x\" and \"y\" in screen pixels");
        co_return;
    }
    // Scripts count y from the top and input events from the bottom: at height 1920, y = 100
    // becomes 1820.
    Vec2 p{line["x"].get<float>(),
           static_cast<float>(platform::Screen::height()) - line["y"].get<float>()};
    if (what == "down")
        Pointer(InputEvent::Type::PointerDown, p);
    else if (what == "move")
        Pointer(InputEvent::Type::PointerMove, p);
    else if (what == "up")
        Pointer(InputEvent::Type::PointerUp, p);
    else {
        ctx.Fail("\"pointer\" must be down, move or up");
        co_return;
    }
    co_await platform::NextFrame();
}

platform::Coroutine KeyCommand(const nlohmann::json& line, CommandContext& ctx) {
    std::string key = line["key"].is_string() ? line["key"].get<std::string>() : "";
    if (key != "back") {
        ctx.Fail("\"key\" knows only \"back\"");
        co_return;
    }
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = platform::KeyCode::Escape;
    platform::Input::Enqueue(e);
    co_await platform::NextFrame();
    e.type = InputEvent::Type::KeyUp;
    platform::Input::Enqueue(e);
    co_await platform::NextFrame();
}

platform::Coroutine ScreenshotCommand(const nlohmann::json& line, CommandContext& ctx) {
    if (!line["screenshot"].is_string() || line["screenshot"].get<std::string>().empty()) {
        ctx.Fail("\"screenshot\" needs a file name");
        co_return;
    }
    struct Result {
        bool done = false, ok = false;
        std::string error;
    };
    // Shared with the callback, so the result outlives this coroutine if the command is dropped
    // while the capture is pending.
    auto result = std::make_shared<Result>();
    std::string path = Presentation::ScreenshotPath(line["screenshot"].get<std::string>());
    Presentation::RequestScreenshot(path, [result](bool ok, const std::string& error) {
        result->done = true;
        result->ok = ok;
        result->error = error;
    });
    while (!result->done) co_await platform::NextFrame();
    if (!result->ok) ctx.Fail("screenshot '" + path + "' failed: " + result->error);
}

}  // namespace

void InputCommands::Register() {
    Automation::RegisterCommand("tap", TapCommand);
    Automation::RegisterCommand("press", PressCommand);
    Automation::RegisterCommand("drag", DragCommand);
    Automation::RegisterCommand("swipe", SwipeCommand);
    Automation::RegisterCommand("pointer", PointerCommand);
    Automation::RegisterCommand("key", KeyCommand);
    Automation::RegisterCommand("screenshot", ScreenshotCommand);
    Automation::RegisterTreeAnnotator([](platform::GameObject* go, nlohmann::json& node) {
        platform::Rect r;
        if (!platform::PointerTarget::ScreenRectOf(go, r)) return;
        // The top edge is h - yMax: a rectangle from y 100 to 300 on a 1920-pixel screen is
        // written with y 1620.
        float h = static_cast<float>(platform::Screen::height());
        node["screen"] = {r.x, h - r.yMax(), r.width,
                          r.height};  // top-left origin, like a screenshot
    });
    // Texts in dump_tree, so that a test reads what a player sees.
    Automation::RegisterTreeAnnotator([](platform::GameObject* go, nlohmann::json& node) {
        if (auto* text = go->GetComponent<platform::Text>()) node["text"] = text->text;
    });
}

}  // namespace lt::app
