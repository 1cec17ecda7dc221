#pragma once
// The one tween manager of the process: creates tweens, sequences and delayed calls, moves them
// once per frame and finds them by target or id.
//
// The frame loop calls TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()) once
// per frame, after the components' Update. Tweens made during a frame first move in that frame's
// Update (made inside a tween callback: in the next one). A tween reads its start value when it
// starts (after its delay), so it continues from wherever the value is by then.
//
// Main thread only, like all game logic.
//
// Filtered operations (…ByTarget, …ById, KillAll) see top-level tweens and sequences only: a tween
// inside a sequence goes with its sequence; give the sequence the target or id to reach it.
#include <functional>

#include "platform/math.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_id.hpp"

namespace lt::platform {

class TweenManager {
public:
    // Once per frame. Scaled tweens move by deltaTime, those with SetUpdate(true) by
    // unscaledDeltaTime. Negative or invalid times count as 0.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // A tween of a value read through `getter` and written through `setter`, from its value at
    // the start to `endValue` over `duration` seconds (default easing OutQuad). An empty getter
    // or setter is an error: the handle is empty and nothing runs.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                    float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter,
                    Color endValue, float duration);
    // Integers are tweened in real numbers and rounded to the nearest on every step; the last step
    // is exactly `endValue`. (A separate name, so that a float getter never turns into an int
    // tween.)
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                       float duration);

    // The same through a pointer to the value, which also becomes the tween's target. The value
    // must outlive the tween (or link the tween to the owner's liveness token).
    static Tween To(float* value, float endValue, float duration);
    static Tween To(Vec2* value, Vec2 endValue, float duration);
    static Tween To(Vec3* value, Vec3 endValue, float duration);
    static Tween To(Color* value, Color endValue, float duration);
    static Tween ToInt(int* value, int endValue, float duration);

    // A number counted from `from` to `to`, handed to `onValue` on every step (counters, fills).
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween VirtualInt(int from, int to, float duration, std::function<void(int)> onValue);

    // Runs `callback` after `delay` seconds (real seconds with ignoreTimeScale). The callback is
    // the tween's OnComplete: Complete runs it at once, Kill drops it. Give it an id or a target
    // (and link) to reach it later.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

    // An empty sequence; fill it in the frame it was made.
    static Sequence NewSequence();

    // Return how many tweens they reached. A null target or an empty id reaches nothing.
    static int KillByTarget(const void* target, bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int CompleteByTarget(const void* target);
    static int CompleteById(const TweenId& id);
    static int KillAll(bool complete = false);
    // Whether a live, not yet complete tween has this target or id.
    static bool IsTweening(const void* target);
    static bool IsTweening(const TweenId& id);
    // Live top-level tweens and sequences.
    static int ActiveCount();
    // Makes room for this many tweens up front.
    static void Reserve(int count);
};

}  // namespace lt::platform
