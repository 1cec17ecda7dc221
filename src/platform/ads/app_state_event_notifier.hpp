#pragma once
// The ad network SDK's notice of the application going to the background and coming back to
// the foreground (the application's pause events, as the engine delivers them).
#include "platform/ads/sdk_event.hpp"

namespace lt::platform {

enum class AppState { Foreground, Background };

const char* AppStateName(AppState state);  // "Foreground", "Background"

class AppStateEventNotifier {
public:
    // Subscribing starts following the application's pause events.
    static int Subscribe(SdkEvent<AppState>::Listener handler);
    static void Unsubscribe(int id);
    // Called by the follower (and tests) when the application pauses or resumes.
    static void Notify(AppState state);
    static void ResetForTests();
};

}  // namespace lt::platform
