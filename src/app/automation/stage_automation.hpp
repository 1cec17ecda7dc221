#pragma once
// Automation of a running stage: the `performers` and `clock` sections of `dump` and the
// `beat_total` wait condition. They read whatever stage the active scene has (free play or a
// campaign stage) and report nothing when it has none.
#include <optional>

namespace lt::app {

// Game time at which the stage's clock is heard on total beat `beatTotal` (a fraction between
// beats allowed): the beat's grid time plus the audio output's latency. Empty while the clock
// does not tick.
std::optional<double> HeardBeatTime(double beatTotal);

void RegisterStageAutomation();

}  // namespace lt::app
