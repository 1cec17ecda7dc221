#pragma once
// Small deterministic DSP building blocks shared by the synths.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "stereo_buffer.hpp"

namespace contentgen {

inline constexpr double kPi = 3.14159265358979323846;

inline double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Seeded generator (splitmix64): same seed, same numbers on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() {
        return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    }  // [0,1)
    double Bipolar() { return Uniform() * 2.0 - 1.0; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t _state;
};

uint64_t HashString(std::string_view text, uint64_t seed = 1469598103934665603ull);

// RBJ biquad; coefficients in double, state per instance.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak };
    void Set(Type type, double freq, double q, double gainDb = 0);
    float Process(float x) {
        double y = _b0 * x + _z1;
        _z1 = _b1 * x - _a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return static_cast<float>(y);
    }
    void Reset() { _z1 = _z2 = 0; }

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0, _z1 = 0, _z2 = 0;
};

// A plain Schroeder/Freeverb-style room: adds its wet signal to `out`.
void AddReverb(const StereoBuffer& send, StereoBuffer& out, double roomSize, double damping,
               float wet);

// Linear ramps at both ends so that a file starts and ends on silence.
void ApplyEdgeFades(StereoBuffer& buffer, std::size_t fadeInFrames, std::size_t fadeOutFrames);

// Peak limiter with a short look-ahead, keeping every sample at or below `ceiling`.
void LimitPeaks(StereoBuffer& buffer, float ceiling, double releaseSeconds);

// Equal-power pan gains for pan in [-1, 1].
inline void PanGains(double pan, float& gl, float& gr) {
    double a = (pan + 1.0) * kPi / 4.0;
    gl = static_cast<float>(std::cos(a) * std::sqrt(2.0));
    gr = static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

}  // namespace contentgen
