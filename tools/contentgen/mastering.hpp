#pragma once
// Levels: every sound is brought to its kind's loudness, its peaks are held under a ceiling, and
// one gain for all music keeps any seven layers of any album from clipping when mixed.
#include <vector>

#include "sources.hpp"
#include "stereo_buffer.hpp"

namespace contentgen {

// Loudness targets (RMS of the sound playing in a loop) and the peak ceiling relative to it.
double TargetRms(Kind kind);
inline constexpr double kMaxCrest = 4.0;     // peak at most 12 dB over the RMS target
inline constexpr int kMixLayers = 7;         // performers on stage
inline constexpr float kMixCeiling = 0.89f;  // about -1 dBFS for the worst seven-layer moment

// RMS of the sound repeating every `bodyFrames` (its tail folded onto the next start).
double LoopRms(const StereoBuffer& audio, std::size_t bodyFrames);

// The sound repeating back to back: the steady state of one loop cycle.
StereoBuffer FoldLoop(const StereoBuffer& audio, std::size_t bodyFrames);

void NormaliseToKind(StereoBuffer& audio, std::size_t bodyFrames, Kind kind);

// Takes out the sound's DC offset (the mean of each channel becomes zero) with a window that is
// zero at both ends, so the sound still starts and ends on silence.
void RemoveDcOffset(StereoBuffer& audio);

// Integrated loudness in LUFS (K-weighted, 400 ms blocks with 75 % overlap, absolute gate at
// -70 LUFS and relative gate 10 LU below) of `audio` playing as a loop: measured on its second
// cycle so that the filters have settled.
double LoopLoudness(const StereoBuffer& audio);

// The mix an album is mastered on: its first seven track loops together.
StereoBuffer SevenLayerMix(const std::vector<StereoBuffer>& trackLoops);

// One track's sounds laid on the album loop at their start points, cycling (tails wrap round).
struct PlacedSound {
    const StereoBuffer* audio;
    std::vector<int> startPoints;
};
StereoBuffer TrackLoop(const std::vector<PlacedSound>& sounds, std::size_t loopFrames,
                       std::size_t framesPerBeat);

// Upper bound of the peak of any `layers` of these track loops mixed together: per sample, the
// sum of the largest magnitudes.
float WorstMixPeak(const std::vector<StereoBuffer>& trackLoops, int layers);

}  // namespace contentgen
