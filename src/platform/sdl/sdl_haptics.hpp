#pragma once
// Haptics as game-controller rumble through SDL: the first attached controller with rumble
// motors plays every pulse. Controllers plugged in or out while the game runs are picked up at
// the next request.
#include <string>

#include "platform/input/haptics.hpp"

typedef struct _SDL_GameController SDL_GameController;

namespace lt::platform {

class SdlHaptics : public HapticsBackend {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Starts SDL's game-controller support and installs a backend in Haptics (idempotent).
    // False, with a log line, when SDL cannot start it; haptics then stay without a backend.
    static bool Install();

    HapticDeviceKind Kind() const override { return HapticDeviceKind::ControllerRumble; }
    std::string DeviceName() override;
    bool Rumble(float lowFrequency, float highFrequency, float seconds) override;

private:
    // The open controller that rumbles, opening the first suitable one when there is none.
    SDL_GameController* Controller();
    SDL_GameController* _controller = nullptr;
};

}  // namespace lt::platform
