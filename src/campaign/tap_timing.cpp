#include "campaign/tap_timing.hpp"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {
// Distances come out of sums of clock times; a tap meant exactly on a bound must not fall to
// the worse grade by a rounding error.
constexpr double kBoundSlack = 1e-6;
}  // namespace

ScoreType TapTiming::Grade(double distanceBeats) {
    const double d = std::fabs(distanceBeats);
    if (!std::isfinite(d)) return ScoreType::Miss;
    if (d <= kPerfectBeats + kBoundSlack) return ScoreType::Perfect;
    if (d <= kGreatBeats + kBoundSlack) return ScoreType::Great;
    if (d <= kGoodBeats + kBoundSlack) return ScoreType::Good;
    return ScoreType::Miss;
}

double TapTiming::EventGameTime(double eventUnscaled, double nowUnscaled, double nowGame,
                                float timeScale) {
    // An event can only be in the past; a stamp from the future (a clock step) counts as now.
    const double ago = std::max(0.0, nowUnscaled - eventUnscaled);
    return nowGame - ago * static_cast<double>(std::max(0.0f, timeScale));
}

double TapTiming::HeardTime(double beatGameTime, double outputLatencySeconds, int offsetMs) {
    return beatGameTime + std::max(0.0, outputLatencySeconds) + ClampOffset(offsetMs) / 1000.0;
}

int TapTiming::ClampOffset(int offsetMs) {
    return std::clamp(offsetMs, kMinOffsetMs, kMaxOffsetMs);
}

}  // namespace lt
