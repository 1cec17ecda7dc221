#pragma once
// Timed routines as C++20 coroutines. This is the only header that includes <coroutine>; a
// toolchain with only <experimental/coroutine> (Emscripten's) is served by the `co` names below.
//
//   Coroutine Blink() {
//       while (true) { co_await WaitForSeconds(0.5f); Toggle(); }
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started, then is resumed by the frame
// loop (after the components' Update) once its wait is over. Awaiting another Coroutine runs it
// to completion as a nested routine.
#if __has_include(<coroutine>)
#include <coroutine>
namespace lt::platform::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace lt::platform::co
#else
#include <experimental/coroutine>
namespace lt::platform::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace lt::platform::co
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace lt::platform {

class Coroutine;

// Logs an error that escaped a routine; the routine then ends as if it had returned.
void ReportRoutineException(std::exception_ptr error);

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { None, GameTime, RealTime, Frame, Predicate, Child };
    Kind kind = Kind::None;
    double until = 0;        // GameTime / RealTime: resume when the clock reaches this
    std::int64_t frame = 0;  // Frame: resume in a frame after this one
    std::function<bool()> predicate;
    co::coroutine_handle<> child;
};

class Coroutine {
public:
    struct promise_type {
        WaitCondition wait;
        co::coroutine_handle<> continuation;  // parent awaiting us, if nested

        Coroutine get_return_object() {
            return Coroutine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                auto cont = h.promise().continuation;
                return cont ? cont : co::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { ReportRoutineException(std::current_exception()); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _handle(h) {}
    Coroutine(Coroutine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Coroutine() { Destroy(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return !_handle || _handle.done(); }
    Handle release() { return std::exchange(_handle, {}); }

    // Awaiting a routine from another routine: the child starts at once; the parent continues
    // after the child's end.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> parent) noexcept {
        _handle.promise().continuation = parent;
        parent.promise().wait = {};
        parent.promise().wait.kind = WaitCondition::Kind::Child;
        parent.promise().wait.child = _handle;
        return _handle;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Awaitable base: records its condition in the awaiting routine's promise.
struct WaitAwaiter {
    WaitCondition condition;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(co::coroutine_handle<Coroutine::promise_type> h) {
        h.promise().wait = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Wait seconds of game time (frozen while the time scale is 0).
WaitAwaiter WaitForSeconds(double seconds);
// Wait seconds of real (unscaled) time.
WaitAwaiter WaitForSecondsRealtime(double seconds);
// Resume in the next frame.
WaitAwaiter NextFrame();
// Resume in the first frame in which the condition holds (checked once per frame).
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Identifies a running routine for StopCoroutine.
struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// A running routine, owned by its component (kept behind a pointer so that it never moves);
// the frame loop resumes it. Stopping the routine that is executing right now (a routine that
// stops itself, or disables its own object) takes effect when it next suspends.
class RoutineRunner {
public:
    RoutineRunner(std::uint64_t id, Coroutine::Handle root) : _id(id), _root(root) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    std::uint64_t id() const { return _id; }
    bool finished() const { return !_root || _root.done(); }
    // Runs the routine up to its first wait (StartCoroutine does this at once).
    void Begin();
    // Resumes the innermost routine if its wait is over.
    void Tick();
    void Stop();

private:
    void Resume(co::coroutine_handle<> h);
    std::uint64_t _id = 0;
    Coroutine::Handle _root;
    bool _running = false;
    bool _stopRequested = false;
};

}  // namespace lt::platform
