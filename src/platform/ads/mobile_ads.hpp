#pragma once
// The ad network SDK's start. Its ad events are always raised on the main thread on the desktop;
// the switch is kept because the game sets it, as it must on a device.
#include <functional>

namespace lt::platform {

struct InitializationStatus {
    bool ready = true;
};

class MobileAds {
public:
    static void SetRaiseAdEventsOnMainThread(bool value);
    static bool RaiseAdEventsOnMainThread();
    // Starts the SDK; `done` runs on the main thread once it has started.
    static void Initialize(std::function<void(InitializationStatus)> done);
    static bool IsInitialized();
    static void ResetForTests();
};

}  // namespace lt::platform
