#include "platform/tween/tween_playback.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.hpp"
#include "platform/tween/tween_pool.hpp"

namespace lt::platform::detail {
namespace {

// Identity of one jump of one tween: it is still valid while the tween lives and no other jump
// (from a callback) replaced it.
struct JumpGuard {
    TweenCore& core;
    std::uint32_t generation;
    std::uint32_t stamp;
    explicit JumpGuard(TweenCore& c) : core(c), generation(c.generation), stamp(++c.stamp) {}
    bool Valid() const {
        return core.generation == generation && core.stamp == stamp && !core.LinkExpired();
    }
};

bool Run(const TweenCallback& callback, const JumpGuard& guard) {
    if (callback) callback();
    return guard.Valid();
}

float EasedProgress(const TweenCore& core, float t) {
    if (core.ease == Ease::Custom) {
        if (core.curve.empty()) return t;
        float from = core.curve.StartTime();
        float to = core.curve.EndTime();
        return core.curve.Evaluate(from + (to - from) * t);
    }
    return Easing::Evaluate(core.ease, t, core.overshootOrAmplitude, core.period);
}

void ApplyValue(TweenCore& core, int loop, double pos) {
    if (core.LinkExpired()) return;
    double t = core.duration > 0 ? std::clamp(pos / core.duration, 0.0, 1.0) : 1.0;
    if (core.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    double progress = EasedProgress(core, static_cast<float>(t));
    if (core.loopType == LoopType::Incremental) progress += loop;
    std::visit(
        [progress](auto& driver) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(driver)>, std::monostate>)
                driver.Apply(progress);
        },
        core.value);
}

void Startup(TweenCore& core) {
    core.started = true;
    std::visit(
        [&core](auto& driver) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(driver)>, std::monostate>)
                driver.Startup(core.relative);
        },
        core.value);
    if (core.speedBased && core.parent == TweenRef::kNone) {
        double speed = core.duration;
        double distance = std::visit(
            [](const auto& driver) -> double {
                if constexpr (std::is_same_v<std::decay_t<decltype(driver)>, std::monostate>)
                    return 0.0;
                else
                    return driver.Distance();
            },
            core.value);
        if (speed <= 0) {
            Log::Warning("Tween: a speed-based tween needs a speed above 0; it ends at once");
            core.duration = 0;
        } else {
            core.duration = distance / speed;
        }
    }
    // Endless loops of nothing would never end a frame.
    if (core.loops < 0 && core.duration <= 0) core.loops = 1;
}

bool Start(TweenCore& core, bool callbacks) {
    JumpGuard guard(core);
    Startup(core);
    return !callbacks || Run(core.onStart, guard);
}

// Timeline position of `pos` within loop `loop`: a Yoyo sequence plays odd loops backwards.
double TimelinePosition(const TweenCore& seq, int loop, double pos) {
    if (seq.loopType == LoopType::Yoyo && loop % 2 == 1) return seq.duration - pos;
    return pos;
}

// Runs the items of a forward move from `from` to `to` that contains no item boundary inside it
// (boundaries can only be at its ends).
bool PlayForward(TweenCore& seq, double from, double to, bool inclusive, bool callbacks,
                 const JumpGuard& guard) {
    TweenPool& pool = TweenPool::Get();
    // Index loop: callbacks may add tweens to the pool, never items to a playing sequence.
    for (std::size_t i = 0; i < seq.items.size(); ++i) {
        const SequenceItem& item = seq.items[i];
        if (item.start > to) break;
        if (item.child == TweenRef::kNone) {
            bool crossed = inclusive ? item.start >= from : item.start > from;
            if (crossed && callbacks && !Run(item.callback, guard)) return false;
            continue;
        }
        TweenCore& child = pool.At(item.child);
        if (!child.Alive() || child.LinkExpired()) continue;
        if (!callbacks && !child.started) continue;
        double end = item.start + item.length;
        if (end < from || (end == from && child.complete && !inclusive)) continue;
        Goto(child, std::min(to - item.start, item.length), callbacks);
        if (!guard.Valid()) return false;
    }
    return true;
}

// The first item boundary (a start, an end or a callback) after `from` (or at it, when
// inclusive) and before `to`; `to` if there is none.
double NextBoundary(const TweenCore& seq, double from, double to, bool inclusive) {
    double next = to;
    auto consider = [&](double b) {
        if ((b > from || (inclusive && b == from)) && b < next) next = b;
    };
    for (const SequenceItem& item : seq.items) {
        if (item.start >= next) break;
        consider(item.start);
        if (item.child != TweenRef::kNone) consider(item.start + item.length);
    }
    return next;
}

bool MoveTimeline(TweenCore& seq, double target, bool callbacks, const JumpGuard& guard) {
    TweenPool& pool = TweenPool::Get();
    double from = seq.timelinePos;
    bool inclusive = seq.freshLoop;
    if (target > from || (target == from && inclusive)) {
        seq.freshLoop = false;
        // Step from boundary to boundary so that, even in one long frame, everything happens in
        // timeline order: a callback at 0.5 runs before a tween that ends at 1 completes.
        double cursor = from;
        for (;;) {
            double next = callbacks ? NextBoundary(seq, cursor, target, inclusive) : target;
            if (!PlayForward(seq, cursor, next, inclusive, callbacks, guard)) return false;
            seq.timelinePos = next;
            if (next >= target) break;
            cursor = next;
            inclusive = false;
        }
    } else if (target < from) {
        seq.freshLoop = false;
        for (std::size_t i = seq.items.size(); i-- > 0;) {
            const SequenceItem& item = seq.items[i];
            if (item.child == TweenRef::kNone || item.start > from) continue;
            TweenCore& child = pool.At(item.child);
            if (!child.Alive() || child.LinkExpired() || !child.started) continue;
            if (item.start + item.length < target) continue;
            Goto(child, std::clamp(target - item.start, 0.0, item.length), false);
            if (!guard.Valid()) return false;
        }
    }
    seq.timelinePos = target;
    return true;
}

// Prepares the timeline for loop `loop`, which has just begun.
void BeginSequenceLoop(TweenCore& seq, int loop, const JumpGuard& guard) {
    if (seq.loopType == LoopType::Yoyo) {
        seq.freshLoop = loop % 2 == 0;
        return;
    }
    // Restart and Incremental: every child back to its start, then play forwards again.
    MoveTimeline(seq, 0, false, guard);
    seq.freshLoop = true;
}

bool ApplyPosition(TweenCore& core, int loop, double pos, bool callbacks, const JumpGuard& guard) {
    if (!core.isSequence) {
        ApplyValue(core, loop, pos);
        return true;
    }
    return MoveTimeline(core, TimelinePosition(core, loop, pos), callbacks, guard);
}

}  // namespace

bool Goto(TweenCore& core, double elapsed, bool callbacks) {
    if (!core.started && !Start(core, callbacks)) return false;
    JumpGuard guard(core);

    const double loopDuration = core.duration;
    const bool endless = core.loops < 0;
    const double total =
        endless ? std::numeric_limits<double>::infinity() : loopDuration * core.loops;
    elapsed = std::max(0.0, elapsed);
    bool complete = false;
    int loop = 0;
    double pos = 0;
    if (!endless && elapsed >= total) {
        complete = true;
        loop = std::max(core.loops - 1, 0);
        pos = loopDuration;
    } else if (loopDuration > 0) {
        double index = std::floor(elapsed / loopDuration);
        loop = static_cast<int>(std::min(index, double(std::numeric_limits<int>::max() - 1)));
        pos = elapsed - index * loopDuration;
    }
    core.elapsed = elapsed;

    if (!callbacks) {
        if (core.loop != loop && core.isSequence) BeginSequenceLoop(core, loop, guard);
        core.loop = loop;
        ApplyPosition(core, loop, pos, false, guard);
        core.complete = complete;
        return guard.Valid();
    }

    if (core.loop < loop && !core.isSequence && !core.onStepComplete) core.loop = loop;
    while (core.loop < loop) {
        // Finish the loop that ended (a sequence still has callbacks to run in it).
        if (core.isSequence && !ApplyPosition(core, core.loop, loopDuration, true, guard))
            return false;
        ++core.loop;
        if (!Run(core.onStepComplete, guard)) return false;
        if (core.isSequence) BeginSequenceLoop(core, core.loop, guard);
    }
    if (!ApplyPosition(core, loop, pos, true, guard)) return false;
    if (!Run(core.onUpdate, guard)) return false;
    if (complete && !core.complete) {
        core.complete = true;
        core.playing = false;
        if (!Run(core.onStepComplete, guard)) return false;
        if (!Run(core.onComplete, guard)) return false;
        if (core.parent == TweenRef::kNone && core.autoKill) Kill(core, false);
    }
    return guard.Valid();
}

void Advance(TweenCore& core, double step) {
    if (!core.delayDone) {
        core.delayElapsed += step;
        if (core.delayElapsed < core.delay) return;
        step = core.delayElapsed - core.delay;
        core.delayDone = true;
    } else if (step <= 0 && core.started) {
        return;  // frozen time: nothing moves, nothing to report
    }
    Goto(core, core.elapsed + step, true);
}

void Complete(TweenCore& core) {
    if (!core.Alive() || core.complete) return;
    if (core.LinkExpired()) {
        KillSilently(core);
        return;
    }
    core.delayDone = true;
    if (!core.started && !Start(core, true)) return;
    if (core.loops < 0) core.loops = core.loop + 1;  // an endless loop ends with this loop
    Goto(core, core.duration * core.loops, true);
}

void Kill(TweenCore& core, bool complete) {
    if (!core.Alive()) return;
    if (core.LinkExpired()) {
        KillSilently(core);
        return;
    }
    if (complete) {
        Complete(core);
        if (!core.Alive()) return;
    }
    TweenPool::Get().MarkDead(core);
    if (core.onKill) core.onKill();
}

void KillSilently(TweenCore& core) {
    TweenPool::Get().MarkDead(core);
}

void Restart(TweenCore& core) {
    if (!core.Alive()) return;
    if (core.LinkExpired()) {
        KillSilently(core);
        return;
    }
    if (core.started) {
        // Values back to the start; any jump still running in a callback above us ends.
        Goto(core, 0, false);
        ++core.stamp;
    }
    core.elapsed = 0;
    core.loop = 0;
    core.complete = false;
    core.delayElapsed = 0;
    core.delayDone = core.delay <= 0;
    core.playing = true;
    core.timelinePos = 0;
    core.freshLoop = true;
}

}  // namespace lt::platform::detail
