#pragma once
// Work handed back to the main thread (service completions, loader results). The frame loop
// drains the queue once per frame, before the components' Update.
#include <functional>

namespace lt::platform {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in order. Main thread only; returns how many ran.
    static int Drain();
};

}  // namespace lt::platform
