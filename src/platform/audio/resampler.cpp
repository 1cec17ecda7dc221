#include "platform/audio/resampler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lt::platform::audio {
namespace {

// Zero crossings of the sinc on each side at full bandwidth; wide enough for a clean pass band
// and cheap enough for load time.
constexpr int kHalfTaps = 16;

double Sinc(double x) {
    if (std::abs(x) < 1e-12) return 1.0;
    double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Blackman window over [-1, 1].
double Window(double x) {
    if (x <= -1.0 || x >= 1.0) return 0.0;
    double t = (x + 1.0) * 0.5;
    return 0.42 - 0.5 * std::cos(2 * std::numbers::pi * t) + 0.08 * std::cos(4 * std::numbers::pi * t);
}

}  // namespace

std::vector<float> Resample(const std::vector<float>& interleaved, int channels, int fromRate, int toRate) {
    if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
    if (fromRate == toRate) return interleaved;
    const std::int64_t inFrames = static_cast<std::int64_t>(interleaved.size()) / channels;
    const std::int64_t outFrames = (inFrames * toRate + fromRate - 1) / fromRate;
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels), 0.0f);

    // Going down in rate the filter's cut-off moves down with it (and the kernel widens).
    const double cutoff = std::min(1.0, static_cast<double>(toRate) / fromRate);
    const double halfWidth = kHalfTaps / cutoff;
    const int reach = static_cast<int>(std::ceil(halfWidth));

    std::vector<double> acc(channels);
    for (std::int64_t j = 0; j < outFrames; ++j) {
        // Exact rational position, so long samples do not drift.
        const std::int64_t num = j * fromRate;
        const std::int64_t center = num / toRate;
        const double frac = static_cast<double>(num % toRate) / toRate;
        std::fill(acc.begin(), acc.end(), 0.0);
        double weightSum = 0.0;
        for (int k = -reach + 1; k <= reach; ++k) {
            const std::int64_t src = center + k;
            const double x = k - frac;
            const double w = cutoff * Sinc(x * cutoff) * Window(x / halfWidth);
            weightSum += w;
            if (src < 0 || src >= inFrames) continue;
            const float* frame = &interleaved[static_cast<std::size_t>(src * channels)];
            for (int c = 0; c < channels; ++c) acc[c] += w * frame[c];
        }
        // Normalising keeps DC exact despite the truncated kernel.
        const double norm = weightSum != 0.0 ? 1.0 / weightSum : 1.0;
        for (int c = 0; c < channels; ++c) out[static_cast<std::size_t>(j * channels + c)] = static_cast<float>(acc[c] * norm);
    }
    return out;
}

}  // namespace lt::platform::audio
