/*
 * Draws numbers from one shared 64-bit Mersenne Twister, which starts from a constant seed until
 * InitState sets another.
 */
#include "platform/random.hpp"

#include <random>

namespace lt::platform {
namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(0x5eed1234u);
    return engine;
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> dist(min, max);
    return dist(Engine());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace lt::platform
