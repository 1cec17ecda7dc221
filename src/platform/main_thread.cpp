/*
 * Queues callbacks under a mutex and runs them in batches.
 */
#include "platform/main_thread.hpp"

#include <mutex>
#include <vector>

namespace lt::platform {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapping lets work run unlocked, so it may call Post; what it posts waits for the next
        // Drain.
        batch.swap(g_queue);
    }
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
}

}  // namespace lt::platform
