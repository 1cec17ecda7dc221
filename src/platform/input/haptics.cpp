/*
 * Plays haptic patterns as timed pulses on the one installed backend. Play checks the device
 * against the request, starts the first pulse at once and queues the others with absolute due
 * times; the frame hook that Install adds then calls Update, which starts queued pulses as they
 * fall due. All of this shares one static state without locking, so the calls belong on one
 * thread.
 */
#include "platform/input/haptics.hpp"

#include <algorithm>
#include <array>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"

namespace lt::platform {

namespace {

struct PendingPulse {
    double due = 0;
    HapticPulse pulse;
};

struct HapticsState {
    std::shared_ptr<HapticsBackend> backend;
    // The order holds because Play clears the list and then appends in pattern order; Update
    // relies on it when it stops at the first pulse not yet due.
    std::vector<PendingPulse> pending;  // due order
    // Zero until the hook is added. Reset leaves it set, so a later Install does not add a second
    // one.
    int hook = 0;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// What each kind feels like on two rumble motors: impacts are one pulse whose weight moves from
// the light motor (rigid, light) to the heavy one (soft, heavy); notifications are short rhythms.
const std::array<std::vector<HapticPulse>, 9>& Patterns() {
    // Rows follow the order of HapticType, because PatternOf indexes by the enum's value. Each
    // pulse reads start, duration, low, high: Success rumbles for 0.06 s, pauses until 0.12 s,
    // then rumbles for 0.09 s. Starts must ascend within a row.
    static const std::array<std::vector<HapticPulse>, 9> patterns = {{
        /* Selection    */ {{0.00f, 0.03f, 0.00f, 0.35f}},
        /* Success      */ {{0.00f, 0.06f, 0.20f, 0.50f}, {0.12f, 0.09f, 0.40f, 0.90f}},
        /* Warning      */ {{0.00f, 0.09f, 0.60f, 0.60f}, {0.18f, 0.09f, 0.60f, 0.60f}},
        /* Failure      */
        {{0.00f, 0.08f, 0.70f, 0.50f}, {0.14f, 0.08f, 0.70f, 0.50f}, {0.28f, 0.14f, 0.90f, 0.30f}},
        /* LightImpact  */ {{0.00f, 0.05f, 0.15f, 0.50f}},
        /* MediumImpact */ {{0.00f, 0.07f, 0.45f, 0.70f}},
        /* HeavyImpact  */ {{0.00f, 0.10f, 0.90f, 0.90f}},
        /* RigidImpact  */ {{0.00f, 0.04f, 0.30f, 1.00f}},
        /* SoftImpact   */ {{0.00f, 0.12f, 0.50f, 0.15f}},
    }};
    return patterns;
}

// False without a backend as well as on a failed rumble. Play passes the result on for the first
// pulse; Update ignores it for later ones.
bool Start(const HapticPulse& pulse) {
    auto& backend = State().backend;
    return backend && backend->Rumble(pulse.lowFrequency, pulse.highFrequency, pulse.duration);
}

void NotPlayed(HapticType type, const std::string& reason) {
    Log::Info("Haptics: " + reason + "; " + HapticTypeName(type) + " not played");
}

}  // namespace

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

void Haptics::Install(std::shared_ptr<HapticsBackend> backend) {
    auto& state = State();
    state.backend = std::move(backend);
    state.pending.clear();
    if (!state.hook)
        state.hook =
            Engine::AddHook(Engine::Phase::FrameStart, [] { Update(Time::unscaledTime()); });
}

bool Haptics::HasBackend() {
    return static_cast<bool>(State().backend);
}

// A value outside the table gets the shared empty pattern, which Play treats as nothing to play.
// Both statics outlive the call, so the reference stays valid.
const std::vector<HapticPulse>& Haptics::PatternOf(HapticType type) {
    auto index = static_cast<std::size_t>(type);
    static const std::vector<HapticPulse> none;
    return index < Patterns().size() ? Patterns()[index] : none;
}

bool Haptics::Play(HapticType type, const HapticRequest& request) {
    auto& state = State();
    // Cleared before the checks, so even a refused request cancels what was left of the previous
    // pattern.
    state.pending.clear();
    if (!state.backend) {
        NotPlayed(type, "no haptics device on this machine");
        return false;
    }
    HapticDeviceKind kind = state.backend->Kind();
    if (kind == HapticDeviceKind::ControllerRumble && !request.allowControllerRumble) {
        NotPlayed(type, "controller rumble is not allowed for this request");
        return false;
    }
    if (kind == HapticDeviceKind::PlainVibration && !request.fallbackToVibration) {
        NotPlayed(type, "only a plain vibration motor is present and no fallback is allowed");
        return false;
    }
    // Asked at every request, because a backend can be installed while no device is present.
    if (state.backend->DeviceName().empty()) {
        NotPlayed(type, kind == HapticDeviceKind::ControllerRumble ? "no game controller present"
                                                                   : "no vibration device present");
        return false;
    }
    const auto& pattern = PatternOf(type);
    if (pattern.empty()) return false;
    double now = Time::unscaledTime();
    // The first pulse is started directly below, so only later ones are queued: Failure played at
    // 10.0 leaves pulses due at 10.14 and 10.28.
    for (std::size_t i = 1; i < pattern.size(); ++i)
        state.pending.push_back({now + pattern[i].start, pattern[i]});
    return Start(pattern.front());
}

void Haptics::Update(double now) {
    auto& pending = State().pending;
    // A pulse due exactly at `now` counts as due. If none lies in the future, `due` is the end and
    // the whole list is taken.
    auto due = std::find_if(pending.begin(), pending.end(),
                            [now](const PendingPulse& p) { return p.due > now; });
    // Copied out and erased before the backend is called, so the loop does not depend on the
    // shared list staying unchanged.
    std::vector<PendingPulse> start(pending.begin(), due);
    pending.erase(pending.begin(), due);
    for (const auto& p : start) Start(p.pulse);
}

int Haptics::PendingPulseCount() {
    return static_cast<int>(State().pending.size());
}

void Haptics::Reset() {
    auto& state = State();
    state.backend.reset();
    state.pending.clear();
}

}  // namespace lt::platform
