/*
 * Plays vibration pulses on a game controller through SDL, or in a browser build through the
 * page's Vibration API. Install picks the backend at compile time and registers it with Haptics.
 * In the SDL backend both DeviceName and Rumble go through Controller, which checks the held
 * device and searches for another when there is none, so either call can open or close a
 * controller.
 */
#include "platform/sdl/sdl_haptics.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/log.hpp"

namespace lt::platform {

namespace {

// Maps 0..1 to SDL's 16-bit motor range, clamping first so that the cast cannot wrap: 0.5 gives
// 32768, and 1.5 gives 65535 just as 1.0 does.
Uint16 MotorStrength(float strength) {
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
}

}  // namespace

SdlHaptics::~SdlHaptics() {
    if (_controller) SDL_GameControllerClose(_controller);
}

#ifdef __EMSCRIPTEN__
namespace {

// A phone's browser has one vibration motor behind the Vibration API (navigator.vibrate); the
// pulse's strength cannot be set, only its length.
class WebVibration : public HapticsBackend {
public:
    HapticDeviceKind Kind() const override { return HapticDeviceKind::PlainVibration; }
    std::string DeviceName() override {
        bool present = EM_ASM_INT(
            { return (typeof navigator != "undefined" && !!navigator.vibrate) ? 1 : 0; });
        return present ? "the browser's vibration" : "";
    }
    bool Rumble(float lowFrequency, float highFrequency, float seconds) override {
        // A pulse without strength counts as played, since the length is all that could be passed
        // on. The stronger of the two motors decides.
        if (std::max(lowFrequency, highFrequency) <= 0) return true;
        // At least 1 ms, because a vibration of 0 cancels the running one: 0.0004 s rounds to 0
        // and becomes 1.
        int ms = std::max(1, static_cast<int>(std::lround(seconds * 1000)));
        return EM_ASM_INT(
                   {
                       try {
                           return navigator.vibrate($0) ? 1 : 0;
                       } catch (e) {
                           return 0;
                       }
                   },
                   ms) != 0;
    }
};

}  // namespace
#endif

bool SdlHaptics::Install() {
    static bool installed = false;
    if (installed) return true;
#ifdef __EMSCRIPTEN__
    Haptics::Install(std::make_shared<WebVibration>());
    installed = true;
    return true;
#endif
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Haptics: game controllers are not available (") + SDL_GetError() +
                     ")");
        return false;
    }
    Haptics::Install(std::make_shared<SdlHaptics>());
    installed = true;
    return true;
}

SDL_GameController* SdlHaptics::Controller() {
    // Picks up controllers plugged in since the last look, also when no event loop pumps SDL.
    SDL_JoystickUpdate();
    // An unplugged controller keeps its handle until it is closed here; clearing the pointer lets
    // the search below run in the same call.
    if (_controller && !SDL_GameControllerGetAttached(_controller)) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    // A controller still attached is kept, even when others have been plugged in since.
    if (_controller) return _controller;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (!candidate) continue;
        // Whether it can rumble is known only once it is open, so unsuitable candidates are opened
        // and closed again.
        if (SDL_GameControllerHasRumble(candidate)) {
            _controller = candidate;
            const char* name = SDL_GameControllerName(candidate);
            Log::Info(std::string("Haptics: rumble on ") + (name ? name : "a game controller"));
            break;
        }
        SDL_GameControllerClose(candidate);
    }
    return _controller;
}

std::string SdlHaptics::DeviceName() {
    SDL_GameController* controller = Controller();
    if (!controller) return {};
    const char* name = SDL_GameControllerName(controller);
    // A nameless controller still gets a name, as the empty string stands for no device.
    return name && *name ? name : "Game controller";
}

bool SdlHaptics::Rumble(float lowFrequency, float highFrequency, float seconds) {
    SDL_GameController* controller = Controller();
    if (!controller) return false;
    // Negative lengths become 0 before the cast, which would otherwise turn them into a huge
    // unsigned duration; 0.25 s gives 250.
    auto ms = static_cast<Uint32>(std::max(0L, std::lround(seconds * 1000.0f)));
    if (SDL_GameControllerRumble(controller, MotorStrength(lowFrequency),
                                 MotorStrength(highFrequency), ms) != 0) {
        Log::Warning(std::string("Haptics: the controller refused to rumble (") + SDL_GetError() +
                     ")");
        return false;
    }
    return true;
}

}  // namespace lt::platform
