#pragma once
// Maps game time to output samples.
//
// Each frame the frame loop reports its game time, unscaled time and time scale together with
// where the output clock stands. The timeline keeps one anchor (game time G0 <-> output sample
// P0 at unscaled time U0, time scale s0) and maps a game time T to P0 + (T - G0) / s0 * rate,
// plus a constant lead. Because every start of a frame is mapped through the same anchor, the
// sounds of one beat land on one sample and beats keep their exact spacing however uneven the
// frames are. The anchor only moves when the mapping stops being true: the time scale changed,
// game time stopped following real time (a clamped long frame, a reset) or the output clock
// drifted away from real time by more than the drift limit (smaller drift is slewed away).
#include <cstdint>

namespace lt::platform::audio {

class AudioTimeline {
public:
    explicit AudioTimeline(int sampleRate) : _rate(sampleRate) {}

    // Constant offset added to every mapped sample, so a start is never in the past.
    void SetLead(std::int64_t frames) { _lead = frames; }
    std::int64_t Lead() const { return _lead; }
    // Output-clock drift (in frames) tolerated before re-anchoring.
    void SetDriftLimit(double frames) { _driftLimit = frames; }
    // A real device's clock runs a little fast or slow against the system clock. Drift beyond
    // `deadZoneFrames` (averaged over frames, so buffer-sized steps of the reading cancel out)
    // is taken up by moving the anchor at most `maxStepFrames` per frame: a few samples per
    // beat instead of a jump.
    void SetSlew(double deadZoneFrames, double maxStepFrames) {
        _slewDeadZone = deadZoneFrames;
        _slewMaxStep = maxStepFrames;
    }

    // `outputSample`: the output clock at this frame's unscaled time (may be fractional).
    void BeginFrame(double gameTime, double unscaledTime, float timeScale, double outputSample);
    // Drops the anchor; the next frame makes a new one.
    void Invalidate() { _anchored = false; }

    bool IsAnchored() const { return _anchored; }
    // The sample a sound started at game time `gameTime` begins on (lead included). While the
    // game stands still (time scale 0) every time maps to "now".
    std::int64_t SampleFor(double gameTime) const;
    // The sample "now" maps to, lead included.
    std::int64_t NowSample() const;
    // How many times an anchor was made.
    int AnchorCount() const { return _anchorCount; }

private:
    void Anchor(double gameTime, double unscaledTime, float timeScale, double outputSample);

    int _rate;
    std::int64_t _lead = 0;
    double _driftLimit = 0.0;  // 0: no output-clock check (lock-step clocks cannot drift)
    double _slewDeadZone = 0.0;
    double _slewMaxStep = 0.0;  // 0: no slewing
    double _drift = 0.0;        // averaged output-clock drift, frames
    bool _anchored = false;
    double _gameTime0 = 0, _unscaled0 = 0, _sample0 = 0;
    float _scale0 = 1.0f;
    double _unscaledNow = 0;
    int _anchorCount = 0;
};

}  // namespace lt::platform::audio
