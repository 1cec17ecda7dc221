#include "platform/audio/audio_timeline.hpp"

#include <algorithm>
#include <cmath>

namespace lt::platform::audio {
namespace {

// Game time summed frame by frame and game time computed from the anchor differ by rounding
// only; anything beyond half a sample means game time really went its own way.
constexpr double kGameTimeTolerance = 1e-5;
// Weight of one frame's reading in the averaged drift.
constexpr double kDriftSmoothing = 0.05;

}  // namespace

void AudioTimeline::Anchor(double gameTime, double unscaledTime, float timeScale,
                           double outputSample) {
    _anchored = true;
    _gameTime0 = gameTime;
    _unscaled0 = unscaledTime;
    _scale0 = timeScale;
    _sample0 = outputSample;
    _drift = 0.0;
    ++_anchorCount;
}

void AudioTimeline::BeginFrame(double gameTime, double unscaledTime, float timeScale,
                               double outputSample) {
    if (!(timeScale > 0.0f)) timeScale = 0.0f;
    bool keep = _anchored && timeScale == _scale0 && unscaledTime >= _unscaledNow;
    if (keep) {
        const double elapsed = unscaledTime - _unscaled0;
        keep = std::abs(gameTime - (_gameTime0 + elapsed * _scale0)) <= kGameTimeTolerance;
        if (keep && _driftLimit > 0.0) {
            const double drift = outputSample - (_sample0 + elapsed * _rate);
            keep = std::abs(drift) <= _driftLimit;
            _drift += kDriftSmoothing * (drift - _drift);
            if (keep && _slewMaxStep > 0.0 && std::abs(_drift) > _slewDeadZone) {
                const double step = std::clamp(_drift, -_slewMaxStep, _slewMaxStep);
                _sample0 += step;
                _drift -= step;
            }
        }
    }
    if (!keep) Anchor(gameTime, unscaledTime, timeScale, outputSample);
    _unscaledNow = unscaledTime;
}

std::int64_t AudioTimeline::NowSample() const {
    if (!_anchored) return _lead;
    return std::llround(_sample0 + (_unscaledNow - _unscaled0) * _rate) + _lead;
}

std::int64_t AudioTimeline::SampleFor(double gameTime) const {
    if (!_anchored || _scale0 <= 0.0f) return NowSample();
    return std::llround(_sample0 + (gameTime - _gameTime0) / _scale0 * _rate) + _lead;
}

}  // namespace lt::platform::audio
