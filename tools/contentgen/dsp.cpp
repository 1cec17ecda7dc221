/*
 * Implements the hash, the filter design and the processing of whole stereo buffers: reverb, edge
 * fades and peak limiting. The reverb reads one buffer and adds to another, while fades and
 * limiter change theirs in place. The limiter sees just what the buffer holds when it is called,
 * so anything mixed in later can exceed the ceiling again.
 */
#include "dsp.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace contentgen {

// FNV-1a steps: xor first, then multiply. Unsigned bytes keep the result equal where char is
// signed. Empty text returns the seed, and passing one hash as the next seed equals hashing the
// joined text.
uint64_t HashString(std::string_view text, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Computes coefficients only and leaves the filter's state alone, so a filter can be retuned while
// it runs; Reset clears it. The frequency is held below half the sample rate, and q must be above
// 0 because alpha divides by it.
void Biquad::Set(Type type, double freq, double q, double gainDb) {
    freq = std::clamp(freq, 10.0, kSampleRate * 0.49);
    double w0 = 2 * kPi * freq / kSampleRate;
    double cw = std::cos(w0), sw = std::sin(w0);
    double alpha = sw / (2 * q);
    double a0 = 1, b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        // With alpha as the outer coefficient, the gain at the centre is 1 whatever the q.
        case Type::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case Type::Peak: {
            // Dividing by 40 gives the square root of the linear gain, because A enters both
            // numerator and denominator: 12 dB makes A about 2 and the centre gain about 4.
            double A = std::pow(10.0, gainDb / 40);
            b0 = 1 + alpha * A;
            b1 = -2 * cw;
            b2 = 1 - alpha * A;
            a0 = 1 + alpha / A;
            a1 = -2 * cw;
            a2 = 1 - alpha / A;
            break;
        }
    }
    // Divides a0 out here so that Process needs no division per sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

namespace {

// An echo whose feedback passes a one-pole low-pass, so higher frequencies fade sooner as damp
// grows. The old sample must be read before its slot is overwritten, and buf must not be empty.
struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0;
    float Process(float x, float feedback, float damp) {
        float out = buf[pos];
        store = out * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos >= buf.size()) pos = 0;
        return out;
    }
};

// Spreads one impulse into a train: -1 at once, then 1, 0.5, 0.25 and so on, one buffer length
// apart.
struct Allpass {
    std::vector<float> buf;
    std::size_t pos = 0;
    float Process(float x) {
        float b = buf[pos];
        float out = -x + b;
        buf[pos] = x + b * 0.5f;
        if (++pos >= buf.size()) pos = 0;
        return out;
    }
};

}  // namespace

// Runs eight combs in parallel and four allpasses in series per channel. The filters are new on
// each call and the output is not lengthened, so a tail stops at the end of the buffer. The two
// buffers must differ, since the second pass reads both send channels after the first has written
// to out.
void AddReverb(const StereoBuffer& send, StereoBuffer& out, double roomSize, double damping,
               float wet) {
    // Freeverb tunings, scaled from 44.1 kHz.
    static constexpr std::array<int, 8> kComb = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpass = {556, 441, 341, 225};
    const double scale = kSampleRate / 44100.0;
    const int spread = 23;
    // A room size of 0 to 1 gives 0.7 to 0.98. At 1 or more the echoes would no longer die away.
    const float feedback = static_cast<float>(0.7 + 0.28 * roomSize);
    const float damp = static_cast<float>(damping * 0.4);
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<Comb> combs(kComb.size());
        std::vector<Allpass> allpasses(kAllpass.size());
        for (std::size_t i = 0; i < combs.size(); ++i)
            combs[i].buf.assign(static_cast<std::size_t>((kComb[i] + ch * spread) * scale), 0.f);
        for (std::size_t i = 0; i < allpasses.size(); ++i)
            allpasses[i].buf.assign(static_cast<std::size_t>((kAllpass[i] + ch * spread) * scale),
                                    0.f);
        const auto& in = ch == 0 ? send.left : send.right;
        auto& dst = ch == 0 ? out.left : out.right;
        std::size_t n = std::min(in.size(), dst.size());
        for (std::size_t i = 0; i < n; ++i) {
            // Both channels get the same mono input; the stereo width comes from the longer delays
            // on the right. The small factor makes up for the sum of eight combs.
            float x = (send.left[i] + send.right[i]) * 0.015f;
            float acc = 0;
            for (auto& c : combs) acc += c.Process(x, feedback, damp);
            for (auto& a : allpasses) acc = a.Process(acc);
            dst[i] += acc * wet;
        }
    }
}

// Lengths are cut to the buffer, and a length of 0 skips its loop and so its division. Four frames
// fade in with gains 0, 0.25, 0.5 and 0.75. Where the two fades overlap, their gains multiply.
void ApplyEdgeFades(StereoBuffer& buffer, std::size_t fadeInFrames, std::size_t fadeOutFrames) {
    std::size_t n = buffer.Frames();
    fadeInFrames = std::min(fadeInFrames, n);
    fadeOutFrames = std::min(fadeOutFrames, n);
    for (std::size_t i = 0; i < fadeInFrames; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fadeInFrames);
        buffer.left[i] *= g;
        buffer.right[i] *= g;
    }
    for (std::size_t i = 0; i < fadeOutFrames; ++i) {
        // Raised-cosine so the very last sample is exactly zero.
        float g = static_cast<float>(
            0.5 * (1 + std::cos(kPi * static_cast<double>(i + 1) / fadeOutFrames)));
        buffer.left[n - fadeOutFrames + i] *= g;
        buffer.right[n - fadeOutFrames + i] *= g;
    }
}

// Works in passes: the gain each frame needs, a smoothed gain that anticipates it, then the
// multiplication. Both channels share one gain, so the stereo balance holds.
void LimitPeaks(StereoBuffer& buffer, float ceiling, double releaseSeconds) {
    const std::size_t n = buffer.Frames();
    const std::size_t look = kSampleRate / 500;  // 2 ms
    std::vector<float> need(n, 1.f);
    for (std::size_t i = 0; i < n; ++i) {
        float p = std::max(std::abs(buffer.left[i]), std::abs(buffer.right[i]));
        // A peak of 1.2 under a ceiling of 0.9 needs a gain of 0.75.
        if (p > ceiling) need[i] = ceiling / p;
    }
    // Gain reaches each peak's requirement `look` samples early (linear ramp), then recovers.
    std::vector<float> gain(n, 1.f);
    // Share of the remaining distance recovered per sample; after releaseSeconds about 63% is
    // regained.
    const float release = static_cast<float>(1.0 - std::exp(-1.0 / (releaseSeconds * kSampleRate)));
    float g = 1.f;
    // Index of the next sample that needs limiting, so that quiet stretches cost nothing.
    std::vector<std::size_t> nextLimited(n + 1, n);
    // Filled from the back, with n meaning that none follows: if only frame 3 of 5 is limited,
    // frames 0 to 3 hold 3 and frame 4 holds 5.
    for (std::size_t i = n; i-- > 0;) nextLimited[i] = need[i] < 1.f ? i : nextLimited[i + 1];
    for (std::size_t i = 0; i < n; ++i) {
        float target = 1.f;
        std::size_t end = std::min(n, i + look + 1);
        for (std::size_t j = nextLimited[i]; j < end; ++j) {
            // Ramp: a peak d samples ahead asks for a gain partway to its requirement.
            float d = static_cast<float>(j - i) / static_cast<float>(look + 1);
            // For a need of 0.75, a peak halfway through the window asks for 0.875, and at the
            // peak itself d is 0 and the full 0.75 applies.
            float t = need[j] + (1.f - need[j]) * d;
            target = std::min(target, t);
        }
        // The drop is taken at once because the ramp already spreads it over the window; only the
        // recovery is smoothed.
        if (target < g)
            g = target;
        else
            g += (target - g) * release;
        // Holds the gain to this frame's own need even if rounding lets g slip above it.
        gain[i] = std::min(g, need[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        buffer.left[i] *= gain[i];
        buffer.right[i] *= gain[i];
    }
}

}  // namespace contentgen
