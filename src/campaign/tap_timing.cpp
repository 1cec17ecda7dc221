#include "campaign/tap_timing.hpp"

#include <algorithm>
#include <cmath>

#include "content/campaign_rules.hpp"

namespace lt {

ScoreType TapTiming::Grade(double distanceBeats) {
    return GradeTap(distanceBeats, 1.0);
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
