#pragma once
// Frame time as the game sees it. Game time is scaled (and stands still at time scale 0);
// unscaled time always moves. The frame loop is the only writer.
#include <cstdint>

namespace lt::platform {

class Time {
public:
    static double time() { return _time; }                  // game time, seconds
    static double unscaledTime() { return _unscaledTime; }  // real time since start, seconds
    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale);
    static std::int64_t frameCount() { return _frameCount; }
    // Time since the application started, in game time (the engines call it time since level load
    // start too; we only have the one).
    static double realtimeSinceStartup() { return _unscaledTime; }

    // Frame loop only: advance by one frame of the given real duration.
    static void AdvanceFrame(double unscaledDelta);
    // Tests and the frame loop start from zero.
    static void Reset();

private:
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace lt::platform
