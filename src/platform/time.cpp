#include "platform/time.hpp"

#include <algorithm>

#include "platform/trace.hpp"

namespace lt::platform {

// A long hitch (a debugger stop, a slow load) must not make game logic leap ahead.
static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

void Time::SetTimeScale(float scale) {
    scale = std::max(0.0f, scale);
    if (scale == _timeScale) return;
    _timeScale = scale;
    Trace::Emit("time_scale", {{"value", scale}});
}

void Time::AdvanceFrame(double unscaledDelta) {
    unscaledDelta = std::max(0.0, unscaledDelta);
    double gameDelta = std::min(unscaledDelta, kMaximumDeltaTime) * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += gameDelta;
    _unscaledDeltaTime = static_cast<float>(unscaledDelta);
    _deltaTime = static_cast<float>(gameDelta);
    ++_frameCount;
}

void Time::Reset() {
    _time = 0;
    _unscaledTime = 0;
    _deltaTime = 0;
    _unscaledDeltaTime = 0;
    _timeScale = 1;
    _frameCount = 0;
}

}  // namespace lt::platform
