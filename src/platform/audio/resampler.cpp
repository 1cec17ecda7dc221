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
// Kernel table resolution: points per zero crossing (linear interpolation in between keeps the
// kernel error near 1e-6, far below 16-bit audio).
constexpr int kTableResolution = 512;

double Sinc(double x) {
    if (std::abs(x) < 1e-12) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Blackman window over [-1, 1].
double Window(double x) {
    if (x <= -1.0 || x >= 1.0) return 0.0;
    const double t = (x + 1.0) * 0.5;
    return 0.42 - 0.5 * std::cos(2 * std::numbers::pi * t) +
           0.08 * std::cos(4 * std::numbers::pi * t);
}

// The windowed sinc on x >= 0 (it is symmetric), in units of input frames.
class Kernel {
public:
    explicit Kernel(double cutoff) : _halfWidth(kHalfTaps / cutoff) {
        const int points = static_cast<int>(std::ceil(_halfWidth * kTableResolution)) + 2;
        _table.resize(points);
        for (int i = 0; i < points; ++i) {
            const double x = static_cast<double>(i) / kTableResolution;
            _table[i] = cutoff * Sinc(x * cutoff) * Window(x / _halfWidth);
        }
    }
    double HalfWidth() const { return _halfWidth; }
    double operator()(double x) const {
        const double pos = std::abs(x) * kTableResolution;
        const std::size_t i = static_cast<std::size_t>(pos);
        if (i + 1 >= _table.size()) return 0.0;
        const double f = pos - static_cast<double>(i);
        return _table[i] + (_table[i + 1] - _table[i]) * f;
    }

private:
    double _halfWidth;
    std::vector<double> _table;
};

}  // namespace

std::vector<float> Resample(const std::vector<float>& interleaved, int channels, int fromRate,
                            int toRate) {
    if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
    if (fromRate == toRate) return interleaved;
    const std::int64_t inFrames = static_cast<std::int64_t>(interleaved.size()) / channels;
    const std::int64_t outFrames = (inFrames * toRate + fromRate - 1) / fromRate;
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels), 0.0f);

    // Going down in rate the filter's cut-off moves down with it (and the kernel widens).
    const Kernel kernel(std::min(1.0, static_cast<double>(toRate) / fromRate));
    const int reach = static_cast<int>(std::ceil(kernel.HalfWidth()));

    std::vector<double> acc(channels);
    for (std::int64_t j = 0; j < outFrames; ++j) {
        // Exact rational position, so long samples do not drift.
        const std::int64_t num = j * fromRate;
        const std::int64_t center = num / toRate;
        const double frac = static_cast<double>(num % toRate) / toRate;
        std::fill(acc.begin(), acc.end(), 0.0);
        double weightSum = 0.0;
        for (int k = -reach + 1; k <= reach; ++k) {
            const double w = kernel(k - frac);
            weightSum += w;
            const std::int64_t src = center + k;
            if (src < 0 || src >= inFrames) continue;
            const float* frame = &interleaved[static_cast<std::size_t>(src * channels)];
            for (int c = 0; c < channels; ++c) acc[c] += w * frame[c];
        }
        // Normalising keeps DC exact despite the truncated kernel.
        const double norm = weightSum != 0.0 ? 1.0 / weightSum : 1.0;
        for (int c = 0; c < channels; ++c)
            out[static_cast<std::size_t>(j * channels + c)] = static_cast<float>(acc[c] * norm);
    }
    return out;
}

}  // namespace lt::platform::audio
