#pragma once
// Haptic feedback through whatever the machine offers. The game asks for a kind of feedback (a
// selection tick, a success, an impact); this layer turns it into pulses and hands them to the
// installed backend. On the desktop the backend is game-controller rumble (sdl/sdl_haptics);
// without a backend or without a device a request logs one line and plays nothing.
//
//   Haptics::Play(HapticType::LightImpact, {.fallbackToVibration = false, .allowControllerRumble =
//   true});
//
// Pulses after the first are started by the frame loop on real time, so a pattern keeps its
// rhythm while the game is paused.
#include <memory>
#include <string>
#include <vector>

namespace lt::platform {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
const char* HapticTypeName(HapticType type);

// One rumble: motor strengths 0..1 (low: the heavy, slow motor; high: the light, fast one),
// starting `start` seconds after the request and lasting `duration` seconds.
struct HapticPulse {
    float start = 0;
    float duration = 0;
    float lowFrequency = 0;
    float highFrequency = 0;
};

struct HapticRequest {
    // A device without a haptic engine may stand in with a plain vibration.
    bool fallbackToVibration = false;
    // A game controller's rumble motors may play the haptic.
    bool allowControllerRumble = true;
};

// What a backend drives.
enum class HapticDeviceKind {
    ControllerRumble,  // a game controller's two rumble motors
    PlainVibration,    // a single vibration motor without fine control
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual HapticDeviceKind Kind() const = 0;
    // The device that would play right now; empty when none is present.
    virtual std::string DeviceName() = 0;
    // Starts a rumble now for `seconds`, replacing the running one. False when it failed.
    virtual bool Rumble(float lowFrequency, float highFrequency, float seconds) = 0;
};

class Haptics {
public:
    // Installs the backend (replacing an earlier one; nullptr removes it) and, once, the frame
    // hook that starts the later pulses of a pattern.
    static void Install(std::shared_ptr<HapticsBackend> backend);
    static bool HasBackend();

    // Plays the pattern of `type`. False, with a log line, when nothing can play it: no backend,
    // no device present, or a device the request does not allow. A new request replaces the
    // pulses still pending from the previous one.
    static bool Play(HapticType type, const HapticRequest& request = {});

    // The pulses of each type (what it feels like), first pulse at start 0.
    static const std::vector<HapticPulse>& PatternOf(HapticType type);

    // Starts the pending pulses that are due at real time `now` (the frame hook calls it).
    static void Update(double now);
    // Pulses of the current pattern not yet started.
    static int PendingPulseCount();

    // Forgets the backend and the pending pulses (tests).
    static void Reset();
};

}  // namespace lt::platform
