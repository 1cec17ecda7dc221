/*
 * Fills in the waits that routines suspend on and resumes each routine when its wait is over. A
 * wait function returns an awaiter whose condition co_await moves into the suspended routine's
 * promise; Tick tests that condition and resumes the innermost routine. Errors that escape a
 * routine's body end up in a shared count and last message, and in the log.
 */
#include "platform/coroutine.hpp"

#include "platform/log.hpp"
#include "platform/routine_faults.hpp"
#include "platform/time.hpp"

namespace lt::platform {

WaitAwaiter WaitForSeconds(double seconds) {
    WaitAwaiter w;
    w.condition.kind = WaitCondition::Kind::GameTime;
    w.condition.until = Time::time() + seconds;
    return w;
}

WaitAwaiter WaitForSecondsRealtime(double seconds) {
    WaitAwaiter w;
    w.condition.kind = WaitCondition::Kind::RealTime;
    w.condition.until = Time::unscaledTime() + seconds;
    return w;
}

WaitAwaiter NextFrame() {
    WaitAwaiter w;
    w.condition.kind = WaitCondition::Kind::Frame;
    w.condition.frame = Time::frameCount();
    return w;
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitAwaiter w;
    w.ready = condition();
    w.condition.kind = WaitCondition::Kind::Predicate;
    w.condition.predicate = std::move(condition);
    return w;
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

namespace {
RoutineFaults g_faults;
}

const RoutineFaults& RoutineFaultsSoFar() {
    return g_faults;
}

void ReportRoutineException(std::exception_ptr error) {
    ++g_faults.count;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        g_faults.last = e.what();
        Log::Error(std::string("A routine stopped with an error: ") + e.what());
    } catch (...) {
        g_faults.last = "an unknown error";
        Log::Error("A routine stopped with an unknown error");
    }
}

namespace {

bool WaitIsOver(const WaitCondition& wait) {
    switch (wait.kind) {
        case WaitCondition::Kind::None:
            return true;
        case WaitCondition::Kind::GameTime:
            return Time::time() >= wait.until - 1e-9;
        case WaitCondition::Kind::RealTime:
            return Time::unscaledTime() >= wait.until - 1e-9;
        case WaitCondition::Kind::Frame:
            // Strictly later: a routine that asks for the next frame during Update of frame 10 is
            // ticked again in frame 10 and must wait for 11.
            return Time::frameCount() > wait.frame;
        case WaitCondition::Kind::Predicate:
            return wait.predicate && wait.predicate();
        case WaitCondition::Kind::Child:
            return false;
    }
    return true;
}

}  // namespace

RoutineRunner::~RoutineRunner() {
    if (_root) _root.destroy();
}

void RoutineRunner::Resume(co::coroutine_handle<> h) {
    _running = true;
    h.resume();
    _running = false;
    if (_stopRequested) Stop();
}

void RoutineRunner::Begin() {
    if (!finished()) Resume(_root);
}

void RoutineRunner::Tick() {
    if (finished()) return;
    // Walk down to the innermost routine that is waiting on something other than a child.
    Coroutine::Handle leaf = _root;
    // With a root awaiting A and A awaiting B, only B is tested. When B ends, its final suspend
    // hands control straight to A, so no extra frame passes.
    while (leaf.promise().wait.kind == WaitCondition::Kind::Child) {
        auto child = Coroutine::Handle::from_address(leaf.promise().wait.child.address());
        if (child.done()) break;
        leaf = child;
    }
    if (WaitIsOver(leaf.promise().wait)) {
        // Cleared first, since the resumed routine stores its next wait here before Resume
        // returns.
        leaf.promise().wait = {};
        Resume(leaf);
    }
}

void RoutineRunner::Stop() {
    // A coroutine frame must not be destroyed while it executes, so the request is kept and Resume
    // carries it out once control is back.
    if (_running) {
        _stopRequested = true;
        return;
    }
    _stopRequested = false;
    if (_root) _root.destroy();
    _root = {};
}

}  // namespace lt::platform
