/*
 * Runs delayed tasks one after another, on a background thread where threads exist and from
 * browser timers where they do not. Both Worker variants keep tasks in a multimap sorted by due
 * time and take the earliest, removing it before the call so that a task can queue more work. The
 * public functions forward to a single Worker built at first use.
 */
#include "platform/services/service_worker.hpp"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/main_thread.hpp"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#include <emscripten.h>
#define LT_WORKER_ON_TIMERS 1
#else
#define LT_WORKER_ON_TIMERS 0
#endif

namespace lt::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Captured during static initialisation, which runs on the main thread before main().
const std::thread::id g_mainThread = std::this_thread::get_id();

#if LT_WORKER_ON_TIMERS
// A page without threads: the tasks run on the main thread from the browser's timers, between
// frames, in order of their due time. Their blocking work there is reading the in-memory files.
class Worker {
public:
    void Run(std::chrono::milliseconds delay, std::function<void()> task) {
        _tasks.emplace(Clock::now() + delay, std::move(task));
        emscripten_async_call(&Worker::OnTimer, this,
                              static_cast<int>(std::max<long long>(0, delay.count())));
    }

    void WaitIdle() {
        // Nothing can wait on the only thread: run what is queued, due or not.
        while (!_tasks.empty()) RunFirst();
    }

    // With no second thread to compare against, being inside a task stands for being on the
    // worker.
    bool OnWorkerThread() const { return _running; }

private:
    // One timer may run several due tasks, so a later timer can find nothing left to do.
    static void OnTimer(void* self) {
        auto* w = static_cast<Worker*>(self);
        while (!w->_tasks.empty() && w->_tasks.begin()->first <= Clock::now()) w->RunFirst();
    }

    void RunFirst() {
        auto first = _tasks.begin();
        auto task = std::move(first->second);
        _tasks.erase(first);
        _running = true;
        task();
        _running = false;
    }

    std::multimap<Clock::time_point, std::function<void()>> _tasks;
    bool _running = false;
};
#else

class Worker {
public:
    // Queued tasks are dropped, but one already running is finished, since join waits for it.
    // Setting the flag under the mutex keeps Loop from missing it between its check and its wait.
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _tasks.clear();
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Run(std::chrono::milliseconds delay, std::function<void()> task) {
        {
            std::lock_guard lock(_mutex);
            // A task still running during shutdown may queue more; that work is discarded.
            if (_stopping) return;
            _tasks.emplace(Clock::now() + delay, std::move(task));
            // The thread starts with the first task. Loop begins by taking the mutex, so it waits
            // until this block ends.
            if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
        }
        _wake.notify_all();
    }

    // Waits for tasks not yet due as well: one queued with a 5 s delay holds the caller that long.
    // It must not be called from a task, whose own _running flag would never clear.
    void WaitIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _tasks.empty() && !_running; });
    }

    bool OnWorkerThread() const {
        std::lock_guard lock(_mutex);
        return std::this_thread::get_id() == _thread.get_id();
    }

private:
    void Loop() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            if (_tasks.empty()) {
                _wake.wait(lock);
                continue;
            }
            auto first = _tasks.begin();
            if (first->first > Clock::now()) {
                // A copy: the task may be dropped (and its node freed) while we wait.
                const Clock::time_point due = first->first;
                // A new task wakes this early, and the loop then looks at the front again: a 20 ms
                // task queued during a 500 ms wait goes first.
                _wake.wait_until(lock, due);
                continue;
            }
            auto task = std::move(first->second);
            _tasks.erase(first);
            _running = true;
            // The lock is released so that the task and other threads can call Run meanwhile.
            lock.unlock();
            task();
            lock.lock();
            _running = false;
            if (_tasks.empty()) _idle.notify_all();
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::multimap<Clock::time_point, std::function<void()>> _tasks;
    bool _running = false;
    bool _stopping = false;
    std::thread _thread;
};
#endif

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void ServiceWorker::Run(std::chrono::milliseconds delay, std::function<void()> task) {
    TheWorker().Run(delay, std::move(task));
}

void ServiceWorker::WaitIdle() {
    TheWorker().WaitIdle();
}

bool ServiceWorker::OnWorkerThread() {
    return TheWorker().OnWorkerThread();
}

bool IsMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}

void RunOnMainThread(std::function<void()> work) {
    if (IsMainThread())
        work();
    else
        MainThread::Post(std::move(work));
}

}  // namespace lt::platform
