#include "mastering.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "dsp.hpp"

namespace contentgen {

double TargetRms(Kind kind) {
    switch (kind) {
        case Kind::Beat:
            return 0.13;
        case Kind::Melody:
            return 0.10;
        case Kind::Voice:
            return 0.09;
        case Kind::Effect:
            return 0.07;
    }
    return 0.1;
}

StereoBuffer FoldLoop(const StereoBuffer& audio, std::size_t bodyFrames) {
    StereoBuffer loop(bodyFrames);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        loop.left[i % bodyFrames] += audio.left[i];
        loop.right[i % bodyFrames] += audio.right[i];
    }
    return loop;
}

double LoopRms(const StereoBuffer& audio, std::size_t bodyFrames) {
    StereoBuffer loop = FoldLoop(audio, bodyFrames);
    double sum = 0;
    for (std::size_t i = 0; i < bodyFrames; ++i)
        sum += loop.left[i] * loop.left[i] + loop.right[i] * loop.right[i];
    return std::sqrt(sum / (2.0 * static_cast<double>(bodyFrames)));
}

void NormaliseToKind(StereoBuffer& audio, std::size_t bodyFrames, Kind kind) {
    const double target = TargetRms(kind);
    // Two passes: limiting lowers the RMS a little, so measure again after it.
    for (int pass = 0; pass < 2; ++pass) {
        double rms = LoopRms(audio, bodyFrames);
        if (rms < 1e-6) return;
        audio.Scale(static_cast<float>(target / rms));
        LimitPeaks(audio, static_cast<float>(target * kMaxCrest), 0.06);
    }
    double rms = LoopRms(audio, bodyFrames);
    audio.Scale(static_cast<float>(target / rms));
}

StereoBuffer TrackLoop(const std::vector<PlacedSound>& sounds, std::size_t loopFrames,
                       std::size_t framesPerBeat) {
    StereoBuffer loop(loopFrames);
    for (const PlacedSound& s : sounds)
        for (int p : s.startPoints) {
            std::size_t offset = static_cast<std::size_t>(p - 1) * framesPerBeat;
            for (std::size_t i = 0; i < s.audio->Frames(); ++i) {
                std::size_t k = (offset + i) % loopFrames;
                loop.left[k] += s.audio->left[i];
                loop.right[k] += s.audio->right[i];
            }
        }
    return loop;
}

float WorstMixPeak(const std::vector<StereoBuffer>& trackLoops, int layers) {
    if (trackLoops.empty()) return 0;
    std::size_t frames = trackLoops[0].Frames();
    std::vector<float> mags(trackLoops.size());
    float worst = 0;
    for (int ch = 0; ch < 2; ++ch)
        for (std::size_t i = 0; i < frames; ++i) {
            for (std::size_t t = 0; t < trackLoops.size(); ++t)
                mags[t] = std::abs(ch == 0 ? trackLoops[t].left[i] : trackLoops[t].right[i]);
            std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(layers), mags.size());
            std::partial_sort(mags.begin(), mags.begin() + static_cast<std::ptrdiff_t>(k),
                              mags.end(), std::greater<>());
            float sum = 0;
            for (std::size_t j = 0; j < k; ++j) sum += mags[j];
            worst = std::max(worst, sum);
        }
    return worst;
}

}  // namespace contentgen
