#pragma once
// The one background thread of the service stand-ins: it simulates service latency and does
// their blocking work (file and network reads), so the frame loop never waits. Results are
// handed back with MainThread::Post by the caller's task.
#include <chrono>
#include <functional>

namespace lt::platform {

class ServiceWorker {
public:
    // Runs `task` on the worker thread once `delay` has passed. Tasks run one at a time, in order
    // of their due time.
    static void Run(std::chrono::milliseconds delay, std::function<void()> task);
    // Blocks until no task is queued or running (tests, shutdown).
    static void WaitIdle();
    static bool OnWorkerThread();
};

// The thread that started the program is the main thread (the frame loop runs there).
bool IsMainThread();
// Runs `work` now on the main thread, or posts it there from any other thread.
void RunOnMainThread(std::function<void()> work);

}  // namespace lt::platform
