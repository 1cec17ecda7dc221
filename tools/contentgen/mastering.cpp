/*
 * Sets the level of single sounds and measures what happens when they play together in loops. A
 * sound is judged with its tail folded onto its own start, as it is heard when repeating.
 * TrackLoop lays sounds on a loop of album length, and SevenLayerMix and WorstMixPeak combine such
 * track loops. NormaliseToKind and RemoveDcOffset change the audio they are given; the other
 * functions leave their input alone.
 */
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

// With a body of 4 frames and 6 frames of audio, frames 4 and 5 are added onto 0 and 1. Shorter
// audio leaves silence at the end. `bodyFrames` must not be 0, as it is the divisor.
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
    // The 2 averages over both channels, so a sound on one side alone reads 3 dB lower than the
    // same sound on both.
    return std::sqrt(sum / (2.0 * static_cast<double>(bodyFrames)));
}

void NormaliseToKind(StereoBuffer& audio, std::size_t bodyFrames, Kind kind) {
    const double target = TargetRms(kind);
    // Two passes: limiting lowers the RMS a little, so measure again after it.
    for (int pass = 0; pass < 2; ++pass) {
        double rms = LoopRms(audio, bodyFrames);
        // Near silence is left as it is; dividing by such an RMS would blow up noise.
        if (rms < 1e-6) return;
        audio.Scale(static_cast<float>(target / rms));
        LimitPeaks(audio, static_cast<float>(target * kMaxCrest), 0.06);
    }
    // The second limiting may have lowered the RMS again, so a last plain scaling lands on the
    // target. This can lift peaks slightly past the limit.
    double rms = LoopRms(audio, bodyFrames);
    audio.Scale(static_cast<float>(target / rms));
}

void RemoveDcOffset(StereoBuffer& audio) {
    const std::size_t n = audio.Frames();
    if (n < 4) return;
    // A raised-cosine shoulder of at most 20 ms at each end; flat in between.
    const std::size_t edge = std::min<std::size_t>(n / 4, kSampleRate / 50);
    // The weight depends on the distance to the nearer end: 0 at the end itself, 0.5 halfway up
    // the shoulder, 1 from `edge` on.
    auto window = [&](std::size_t i) {
        std::size_t d = std::min(i, n - 1 - i);
        if (d >= edge) return 1.0;
        return 0.5 - 0.5 * std::cos(kPi * static_cast<double>(d) / static_cast<double>(edge));
    };
    double wsum = 0;
    for (std::size_t i = 0; i < n; ++i) wsum += window(i);
    for (std::vector<float>* ch : {&audio.left, &audio.right}) {
        double sum = 0;
        for (float x : *ch) sum += x;
        // Scaled so that the subtracted window adds up to the channel's own sum, which makes the
        // mean zero.
        const double c = sum / wsum;
        for (std::size_t i = 0; i < n; ++i) (*ch)[i] = static_cast<float>((*ch)[i] - c * window(i));
    }
}

namespace {
// The two K-weighting stages at 48 kHz (the head's high shelf, then the low cut).
struct KFilter {
    // The coefficients come first, in the order the initialisers below rely on. z1 and z2 carry
    // the signal's past between samples, so a filter serves one channel.
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Process(double x) {
        double y = b0 * x + z1;
        // z1 needs the old z2, so it is updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
KFilter Shelf() {
    return {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
            0.73248077421585};
}
KFilter LowCut() {
    return {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
}
}  // namespace

double LoopLoudness(const StereoBuffer& audio) {
    const std::size_t n = audio.Frames();
    if (n == 0) return -200;
    // K-weighted squares of the second pass round the loop.
    std::vector<double> power(n, 0.0);
    for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
        // New filters for each channel. They keep their state across both passes, and the first
        // pass only warms them up.
        KFilter s = Shelf(), h = LowCut();
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < n; ++i) {
                double y = h.Process(s.Process((*ch)[i]));
                if (pass == 1) power[i] += y * y;
            }
    }
    // At 48 kHz a block is 19200 frames and the hop 4800.
    const std::size_t block = kSampleRate * 4 / 10, hop = block / 4;
    std::vector<double> blocks;
    // Blocks that run over the end wrap round: the sound is a loop.
    for (std::size_t start = 0; start < n; start += hop) {
        double sum = 0;
        for (std::size_t k = 0; k < block; ++k) sum += power[(start + k) % n];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-20)); };
    // Averages power, not decibels, over the blocks above the gate. If none passes, the 0 becomes
    // about -200.7 in `lufs`, which avoids a logarithm of zero.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (lufs(b) > gate) {
                sum += b;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    // If the blocks above -70 average -20, the second gate is -30. The max below keeps it from
    // falling under -70 for quiet audio.
    const double relative = lufs(gatedMean(-70)) - 10;
    return lufs(gatedMean(std::max(-70.0, relative)));
}

StereoBuffer SevenLayerMix(const std::vector<StereoBuffer>& trackLoops) {
    // The first loop sets the length; longer ones are cut there.
    StereoBuffer mix(trackLoops.empty() ? 0 : trackLoops[0].Frames());
    for (std::size_t t = 0; t < trackLoops.size() && t < static_cast<std::size_t>(kMixLayers); ++t)
        for (std::size_t i = 0; i < mix.Frames() && i < trackLoops[t].Frames(); ++i) {
            mix.left[i] += trackLoops[t].left[i];
            mix.right[i] += trackLoops[t].right[i];
        }
    return mix;
}

StereoBuffer TrackLoop(const std::vector<PlacedSound>& sounds, std::size_t loopFrames,
                       std::size_t framesPerBeat) {
    StereoBuffer loop(loopFrames);
    for (const PlacedSound& s : sounds)
        for (int p : s.startPoints) {
            // Start points count from 1: at 24000 frames per beat, point 3 begins at frame 48000.
            // A point below 1 would wrap in the unsigned cast.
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
            // Magnitudes of 0.2, 0.5 and 0.3 with two layers give 0.8. Signs are dropped, so the
            // real peak may be lower. Each loop must be at least as long as the first.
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
