#pragma once
// The simulated networks' sense of time and chance. Work is delivered on the main thread at the
// start of a frame, never inside the call that asked for it (the SDKs answer asynchronously),
// on real time: ad loads and shows go on while the game is paused. Chance draws use their own
// seeded generator, so ads never disturb the game's random numbers and headless runs repeat.
#include <cstdint>
#include <functional>

namespace lt::platform {

class AdSimScheduler {
public:
    // Runs `work` at the first frame that starts at least `seconds` of real time from now (the
    // next frame for 0). Returns an id for Cancel.
    static std::uint64_t After(double seconds, std::function<void()> work);
    static void Cancel(std::uint64_t id);
    // True with probability `p` (0 never, 1 always; neither draws).
    static bool Chance(double p);
    // Runs the work that is due (the frame hook calls it; tests may too).
    static void Pump();
    static int PendingCount();
    // Drops pending work and reseeds from the settings.
    static void Reset();
};

}  // namespace lt::platform
