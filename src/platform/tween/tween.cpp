/*
 * Carries out the operations behind tween handles. Each call looks its handle up in the tween pool
 * again and keeps no pointer afterwards; if nothing is found, setters and control calls do nothing
 * and queries return false, 0 or null. The lookup helper a method uses decides what is allowed:
 * control calls refuse tweens inside a sequence, timing settings also refuse started ones, and
 * value settings refuse sequences. Killing, completing and restarting are handed to the playback
 * functions, while the other methods read or write the tween's state directly.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.hpp"
#include "platform/tween/tween_playback.hpp"
#include "platform/tween/tween_pool.hpp"

namespace lt::platform {
namespace {

using detail::TweenCore;
using detail::TweenPool;

TweenCore* Find(TweenRef ref) {
    return TweenPool::Get().Find(ref);
}

// Tweens inside a sequence play with it; controlling them alone would tear the timeline.
TweenCore* FindControllable(TweenRef ref, const char* operation) {
    TweenCore* core = Find(ref);
    if (core && core->parent != TweenRef::kNone) {
        Log::Warning(std::string("Tween::") + operation +
                     ": the tween belongs to a sequence; control the sequence instead");
        return nullptr;
    }
    return core;
}

// Settings that shape the timing can only change before the tween starts and outside sequences.
TweenCore* FindBeforeStart(TweenRef ref, const char* setting) {
    TweenCore* core = Find(ref);
    if (!core) return nullptr;
    if (core->started || core->parent != TweenRef::kNone) {
        Log::Warning(std::string("Tween::") + setting +
                     ": set it before the tween starts and before it goes into a sequence");
        return nullptr;
    }
    return core;
}

TweenCore* FindTweener(TweenRef ref, const char* setting) {
    TweenCore* core = Find(ref);
    if (core && core->isSequence) {
        Log::Warning(std::string("Tween::") + setting + ": not available on a sequence");
        return nullptr;
    }
    return core;
}

}  // namespace

// A tween whose link token has expired may still be found in the pool, so the link is checked as
// well.
bool TweenBase::IsActive() const {
    TweenCore* core = Find(_ref);
    return core && !core->LinkExpired();
}

bool TweenBase::IsPlaying() const {
    TweenCore* core = Find(_ref);
    return core && !core->LinkExpired() && core->playing && !core->complete;
}

bool TweenBase::IsComplete() const {
    TweenCore* core = Find(_ref);
    return core && core->complete;
}

void TweenBase::Kill(bool complete) const {
    if (TweenCore* core = FindControllable(_ref, "Kill")) {
        // Killing can run the tween's OnComplete and OnKill callbacks, so the call is made inside
        // a pool scope, as in the other methods here that can run user code.
        TweenPool::Scope scope;
        detail::Kill(*core, complete);
    }
}

void TweenBase::Complete() const {
    if (TweenCore* core = FindControllable(_ref, "Complete")) {
        TweenPool::Scope scope;
        detail::Complete(*core);
    }
}

void TweenBase::Pause() const {
    if (TweenCore* core = FindControllable(_ref, "Pause")) core->playing = false;
}

// A complete tween is left as it is, because setting playing would not move it off its end;
// Restart is the way to run it again.
void TweenBase::Play() const {
    if (TweenCore* core = FindControllable(_ref, "Play"))
        if (!core->complete) core->playing = true;
}

void TweenBase::TogglePause() const {
    if (TweenCore* core = FindControllable(_ref, "TogglePause"))
        if (!core->complete) core->playing = !core->playing;
}

void TweenBase::Restart() const {
    if (TweenCore* core = FindControllable(_ref, "Restart")) {
        TweenPool::Scope scope;
        detail::Restart(*core);
    }
}

// Before a speed-based tween starts, its duration field still holds a speed, so 0 is returned
// instead of a misleading time. The delay is not counted: 0.5 seconds with 3 loops gives 1.5,
// whatever the delay.
float TweenBase::Duration(bool includeLoops) const {
    TweenCore* core = Find(_ref);
    if (!core) return 0;
    if (core->speedBased && !core->started) return 0;
    if (!includeLoops) return static_cast<float>(core->duration);
    if (core->loops < 0) return -1;
    return static_cast<float>(core->duration * core->loops);
}

float TweenBase::Elapsed() const {
    TweenCore* core = Find(_ref);
    return core ? static_cast<float>(core->elapsed) : 0;
}

int TweenBase::CompletedLoops() const {
    TweenCore* core = Find(_ref);
    if (!core) return 0;
    // loop is the zero-based index of the loop being played, which equals the number already
    // finished: 2 during the third loop.
    return core->complete ? core->loops : core->loop;
}

const void* TweenBase::target() const {
    TweenCore* core = Find(_ref);
    return core ? core->target : nullptr;
}

void TweenBase::DoSetDelay(float seconds) const {
    if (TweenCore* core = FindBeforeStart(_ref, "SetDelay")) {
        core->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
        // Time already waited counts towards the new delay. After 0.4 seconds of waiting, a delay
        // of 0.3 is over at once, while 0.5 leaves 0.1 to go. A delay of 0, which negative and
        // non-finite input also becomes, is done immediately.
        core->delayDone = core->delayElapsed >= core->delay;
    }
}

void TweenBase::DoSetLoops(int loops, LoopType type) const {
    TweenCore* core = Find(_ref);
    if (!core) return;
    // The sequence item's length was computed from the loop count when the tween was nested, so a
    // later change would no longer match the timeline. Outside a sequence, loops may change even
    // after the start.
    if (core->parent != TweenRef::kNone) {
        Log::Warning("Tween::SetLoops: set it before the tween goes into a sequence");
        return;
    }
    // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween runs at least
    // once.
    core->loops = loops < 0 ? -1 : std::max(1, loops);
    core->loopType = type;
}

void TweenBase::DoSetUpdate(bool independentUpdate) const {
    if (TweenCore* core = Find(_ref)) core->independentUpdate = independentUpdate;
}

void TweenBase::DoSetTarget(const void* target) const {
    if (TweenCore* core = Find(_ref)) core->target = target;
}

void TweenBase::DoSetLink(std::weak_ptr<void> token) const {
    if (TweenCore* core = Find(_ref)) {
        core->link = std::move(token);
        // An empty weak_ptr also reports itself as expired, so this flag tells a tween that was
        // never linked from one whose token is gone. Passing an empty token therefore makes the
        // tween count as expired.
        core->linked = true;
    }
}

void TweenBase::DoSetId(TweenId id) const {
    if (TweenCore* core = Find(_ref)) core->id = std::move(id);
}

void TweenBase::DoSetAutoKill(bool autoKill) const {
    if (TweenCore* core = Find(_ref)) core->autoKill = autoKill;
}

// Each kind has one slot: a new callback replaces the previous one, and an empty one removes it.
// Tweens inside a sequence accept callbacks too.
void TweenBase::DoSetCallback(CallbackKind kind, TweenCallback callback) const {
    TweenCore* core = Find(_ref);
    if (!core) return;
    switch (kind) {
        case CallbackKind::Start:
            core->onStart = std::move(callback);
            break;
        case CallbackKind::Update:
            core->onUpdate = std::move(callback);
            break;
        case CallbackKind::StepComplete:
            core->onStepComplete = std::move(callback);
            break;
        case CallbackKind::Complete:
            core->onComplete = std::move(callback);
            break;
        case CallbackKind::Kill:
            core->onKill = std::move(callback);
            break;
    }
}

void TweenBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    TweenCore* core = FindTweener(_ref, "SetEase");
    if (!core) return;
    // Unset falls back to the default silently, while a value outside the list, such as 40, also
    // logs a warning. Custom passes the check and uses the curve stored by DoSetCurve.
    if (!Easing::IsValid(static_cast<int>(ease))) {
        if (ease != Ease::Unset)
            Log::Warning("Tween::SetEase: unknown easing " +
                         std::to_string(static_cast<int>(ease)) + "; the default is used");
        ease = Easing::kDefault;
    }
    core->ease = ease;
    core->overshootOrAmplitude = overshootOrAmplitude;
    core->period = period;
}

void TweenBase::DoSetCurve(const AnimationCurve& curve) const {
    TweenCore* core = FindTweener(_ref, "SetEase");
    if (!core) return;
    core->ease = Ease::Custom;
    core->curve = curve;
}

void TweenBase::DoSetSpeedBased(bool speedBased) const {
    TweenCore* core = FindTweener(_ref, "SetSpeedBased");
    // The sequence check runs first so that a sequence gets its own message; the second lookup
    // then applies the timing rule.
    if (core && (core = FindBeforeStart(_ref, "SetSpeedBased"))) core->speedBased = speedBased;
}

void TweenBase::DoSetRelative(bool relative) const {
    TweenCore* core = FindTweener(_ref, "SetRelative");
    if (core && (core = FindBeforeStart(_ref, "SetRelative"))) core->relative = relative;
}

void TweenBase::DoFrom(bool relative) const {
    TweenCore* core = FindTweener(_ref, "From");
    if (!core || !(core = FindBeforeStart(_ref, "From"))) return;
    TweenPool::Scope scope;  // the setter runs user code
    // The driver turns the end into an absolute value, so the flag must be cleared or Startup
    // would take that end as an offset. With a current value of 10 and a given value of 4, a
    // relative From starts at 14 and ends at 10, a change of -4; with the flag still set, the
    // change would be 10 and the tween would end at 24.
    core->relative = false;
    std::visit(
        [relative](auto& driver) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(driver)>, std::monostate>)
                driver.From(relative);
        },
        core->value);
}

}  // namespace lt::platform
