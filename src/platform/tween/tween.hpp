#pragma once
// Handles to running tweens. A handle is a small value (slot and generation in the tween pool):
// copying it is free, and every operation on a handle whose tween has died (completed, killed,
// or its target destroyed) does nothing, so callers may keep handles as long as they like.
//
//   TweenManager::To(getter, setter, 1.0f, 0.35f).SetEase(Ease::OutBack).SetDelay(0.1f)
//       .SetTarget(image).SetLink(image->LifeToken()).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/animation_curve.hpp"
#include "platform/tween/easing.hpp"
#include "platform/tween/tween_id.hpp"

namespace lt::platform {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the previous one ended
};

struct TweenRef {
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t slot = kNone;
    std::uint32_t generation = 0;
    constexpr bool operator==(const TweenRef&) const = default;
};

using TweenCallback = std::function<void()>;

// Operations common to tweens and sequences that do not chain.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(TweenRef ref) : _ref(ref) {}

    TweenRef ref() const { return _ref; }
    bool operator==(const TweenBase& o) const { return _ref == o._ref; }

    // Alive: created and neither completed-and-killed, killed, nor dead with its target.
    bool IsActive() const;
    // Alive, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Reached its end (only observable with SetAutoKill(false); otherwise it dies at once).
    bool IsComplete() const;

    // Stops the tween for good. complete = true first jumps to the end and runs OnComplete.
    // OnKill runs in both cases. A tween inside a sequence is controlled by its sequence.
    void Kill(bool complete = false) const;
    // Jumps to the end (an endless loop ends at the end of its current loop), runs OnComplete,
    // then dies unless SetAutoKill(false).
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start value and the start of the delay, playing.
    void Restart() const;

    // Seconds of one loop, or of all loops (-1 for endless loops). A speed-based tween knows its
    // duration once it has started.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    int CompletedLoops() const;
    const void* target() const;

protected:
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetUpdate(bool independentUpdate) const;
    void DoSetTarget(const void* target) const;
    void DoSetLink(std::weak_ptr<void> token) const;
    void DoSetId(TweenId id) const;
    void DoSetAutoKill(bool autoKill) const;
    enum class CallbackKind { Start, Update, StepComplete, Complete, Kill };
    void DoSetCallback(CallbackKind kind, TweenCallback callback) const;
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetCurve(const AnimationCurve& curve) const;
    void DoSetSpeedBased(bool speedBased) const;
    void DoSetRelative(bool relative) const;
    void DoFrom(bool relative) const;

    TweenRef _ref;
};

// Chainable settings shared by tweens and sequences; each returns the handle itself.
template <typename Self>
class TweenOps : public TweenBase {
public:
    using TweenBase::TweenBase;

    // Seconds to wait before starting (set before the tween starts).
    Self SetDelay(float seconds) const { return DoSetDelay(seconds), self(); }
    // loops: number of runs, -1 for endless (not inside a sequence).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return DoSetLoops(loops, type), self();
    }
    // true: runs on unscaled time, so it plays while the game's time scale is 0.
    Self SetUpdate(bool independentUpdate) const { return DoSetUpdate(independentUpdate), self(); }
    // The object the tween animates, for KillByTarget and friends.
    Self SetTarget(const void* target) const { return DoSetTarget(target), self(); }
    // Target and its liveness token in one (scene objects: SetTarget(obj, obj->LifeToken())).
    Self SetTarget(const void* target, std::weak_ptr<void> token) const {
        return DoSetTarget(target), DoSetLink(std::move(token)), self();
    }
    // The tween dies silently (no callback at all) once the token has expired.
    Self SetLink(std::weak_ptr<void> token) const { return DoSetLink(std::move(token)), self(); }
    Self SetId(TweenId id) const { return DoSetId(std::move(id)), self(); }
    // false: stays alive (and restartable) after completing; killed only by Kill.
    Self SetAutoKill(bool autoKill) const { return DoSetAutoKill(autoKill), self(); }

    // First time the tween plays, after its delay.
    Self OnStart(TweenCallback f) const { return on(CallbackKind::Start, std::move(f)); }
    // Every time the tween moved (after the new value was set).
    Self OnUpdate(TweenCallback f) const { return on(CallbackKind::Update, std::move(f)); }
    // End of every loop, the last one included.
    Self OnStepComplete(TweenCallback f) const {
        return on(CallbackKind::StepComplete, std::move(f));
    }
    // The end was reached (by playing or Complete); not run by a plain Kill.
    Self OnComplete(TweenCallback f) const { return on(CallbackKind::Complete, std::move(f)); }
    // The tween was killed or died after completing; not run when its target died.
    Self OnKill(TweenCallback f) const { return on(CallbackKind::Kill, std::move(f)); }

protected:
    Self self() const { return Self(_ref); }
    Self on(CallbackKind kind, TweenCallback f) const {
        return DoSetCallback(kind, std::move(f)), self();
    }
};

// A tween of one value.
class Tween : public TweenOps<Tween> {
public:
    using TweenOps::TweenOps;
    Tween() = default;
    // Any handle (a sequence included) as a plain handle.
    Tween(const TweenBase& other) : TweenOps(other.ref()) {}

    Tween SetEase(Ease ease) const { return DoSetEase(ease, Easing::kDefaultOvershoot, 0), *this; }
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const {
        return DoSetEase(ease, overshootOrAmplitude, period), *this;
    }
    // Custom easing: progress is read from the curve over its key time range.
    Tween SetEase(const AnimationCurve& curve) const { return DoSetCurve(curve), *this; }
    // The duration given at creation is a speed in units per second; the duration is the
    // distance between start and end divided by it (set before the tween starts).
    Tween SetSpeedBased(bool speedBased = true) const { return DoSetSpeedBased(speedBased), *this; }
    // The end value is an offset from the value at the start.
    Tween SetRelative(bool relative = true) const { return DoSetRelative(relative), *this; }
    // Turns the tween around: the value jumps to the given end value now (or to current + end
    // when relative) and is tweened back to what it was.
    Tween From(bool relative = false) const { return DoFrom(relative), *this; }
};

}  // namespace lt::platform
