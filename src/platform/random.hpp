#pragma once
// Uniform random numbers for game logic. Seeded from --seed (headless runs repeat exactly).
#include <cstdint>

namespace lt::platform {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // [min, max) for integers, as the engines define it; max <= min gives min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float value();  // [0, 1]
};

}  // namespace lt::platform
