#pragma once
// The frame clock of headless runs: a fixed frame step with optional seeded jitter, so that a
// run repeats exactly and timing code can be tested against uneven frames.
#include <cstdint>
#include <random>

namespace lt::platform {

class VirtualClock {
public:
    VirtualClock(double fps, double jitterMs, std::uint64_t seed)
        : _step(fps > 0 ? 1.0 / fps : 1.0 / 60.0), _jitter(jitterMs / 1000.0), _rng(seed) {}

    // Duration of the next frame, never below a tenth of the step.
    double NextDelta() {
        if (_jitter <= 0) return _step;
        std::uniform_real_distribution<double> dist(-_jitter, _jitter);
        double d = _step + dist(_rng);
        return d < _step * 0.1 ? _step * 0.1 : d;
    }
    double step() const { return _step; }

private:
    double _step;
    double _jitter;
    std::mt19937_64 _rng;
};

}  // namespace lt::platform
