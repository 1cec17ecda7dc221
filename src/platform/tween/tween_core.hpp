#pragma once
// Internal state of one tween or sequence, kept in the tween pool and reused after the tween died
// (so a frame with hundreds of tweens allocates nothing). Only the tween library includes this.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/animation_curve.hpp"
#include "platform/math.hpp"
#include "platform/tween/easing.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_id.hpp"

namespace lt::platform::detail {

// Arithmetic each tweened type needs: start + change * progress, and a length for speed.
inline float Blend(float start, float change, double p) {
    return static_cast<float>(start + change * p);
}
inline Vec2 Blend(Vec2 s, Vec2 c, double p) {
    return {Blend(s.x, c.x, p), Blend(s.y, c.y, p)};
}
inline Vec3 Blend(Vec3 s, Vec3 c, double p) {
    return {Blend(s.x, c.x, p), Blend(s.y, c.y, p), Blend(s.z, c.z, p)};
}
inline Color Blend(Color s, Color c, double p) {
    return {Blend(s.r, c.r, p), Blend(s.g, c.g, p), Blend(s.b, c.b, p), Blend(s.a, c.a, p)};
}
inline int Blend(int s, int c, double p) {
    return static_cast<int>(std::lround(static_cast<double>(s) + static_cast<double>(c) * p));
}

inline float Difference(float a, float b) {
    return a - b;
}
inline Vec2 Difference(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Difference(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Difference(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline int Difference(int a, int b) {
    return a - b;
}

inline float Sum(float a, float b) {
    return a + b;
}
inline Vec2 Sum(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Sum(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline int Sum(int a, int b) {
    return a + b;
}

inline double Magnitude(float v) {
    return std::fabs(v);
}
inline double Magnitude(Vec2 v) {
    return v.Length();
}
inline double Magnitude(Vec3 v) {
    return v.Length();
}
inline double Magnitude(Color v) {
    return std::sqrt(double(v.r) * v.r + double(v.g) * v.g + double(v.b) * v.b + double(v.a) * v.a);
}
inline double Magnitude(int v) {
    return std::fabs(static_cast<double>(v));
}

// Reads the start through the getter when the tween starts (unless From or a virtual tween fixed
// it already) and writes start + change * progress through the setter.
template <typename T>
struct ValueDriver {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T given{};  // the end value, or the offset of a relative tween
    T start{};
    T change{};
    bool startFromGetter = true;

    void Startup(bool relative) {
        if (startFromGetter && getter) start = getter();
        change = relative ? given : Difference(given, start);
    }
    void Apply(double progress) const {
        if (setter) setter(Blend(start, change, progress));
    }
    // From: jump to the given value now and tween back to the current one.
    void From(bool relative) {
        T current = startFromGetter && getter ? getter() : start;
        T from = relative ? Sum(current, given) : given;
        start = from;
        given = current;
        startFromGetter = false;
        if (setter) setter(from);
    }
    double Distance() const { return Magnitude(change); }
};

using TweenValue = std::variant<std::monostate, ValueDriver<float>, ValueDriver<Vec2>,
                                ValueDriver<Vec3>, ValueDriver<Color>, ValueDriver<int>>;

struct SequenceItem {
    double start = 0;   // seconds from the sequence start (the child's delay included)
    double length = 0;  // the child's duration over all its loops; 0 for callbacks
    std::uint32_t child = TweenRef::kNone;  // kNone: a callback item
    TweenCallback callback;
};

struct TweenCore {
    // Read every frame: kept together so that a frame touches few cache lines per tween.
    std::uint32_t slot = TweenRef::kNone;
    std::uint32_t generation = 0;  // bumped when the tween dies, so old handles stop matching
    std::uint32_t parent = TweenRef::kNone;  // the sequence that owns this tween
    // Bumped by every jump; a jump made from inside a callback supersedes the one that ran it.
    std::uint32_t stamp = 0;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    bool linked = false;
    bool playing = true;
    bool started = false;
    bool delayDone = true;
    bool complete = false;
    bool independentUpdate = false;
    bool speedBased = false;
    bool relative = false;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::kDefault;
    int loops = 1;  // -1: endless
    int loop = 0;   // index of the loop being played
    float delay = 0;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
    double duration = 0;  // one loop, seconds (a speed until a speed-based tween starts)
    double delayElapsed = 0;
    double elapsed = 0;  // since the delay ended, over all loops
    TweenValue value;
    TweenCallback onUpdate;
    std::weak_ptr<void> link;

    // Read on events only.
    TweenCallback onStart, onStepComplete, onComplete, onKill;
    const void* target = nullptr;
    TweenId id;
    AnimationCurve curve;

    // Sequence timeline.
    std::vector<SequenceItem> items;  // sorted by start, stable for equal starts
    double lastAddedAt = 0;           // where Join inserts
    double timelinePos = 0;           // current position on the timeline
    bool freshLoop = true;            // items at the loop's start position have not run yet

    bool LinkExpired() const { return linked && link.expired(); }
    bool Alive() const { return inUse && !killed; }
};

}  // namespace lt::platform::detail
