/*
 * Creates tweens in one shared pool, moves them once per frame and finds them again by target or
 * id. The factories take a core from the pool, fill in its driver, duration or callback, and
 * return a handle to it. A new core waits in the pending list until Update merges it into the
 * running list and passes it to detail::Advance. The bulk operations and queries look through both
 * lists, so they also reach tweens that have not moved yet. Dead cores can linger in the lists,
 * hence the Alive() checks.
 */
#include "platform/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.hpp"
#include "platform/tween/tween_playback.hpp"
#include "platform/tween/tween_pool.hpp"

namespace lt::platform {
namespace {

using detail::TweenCore;
using detail::TweenPool;

// NaN, infinity, zero and negative times become 0, so -0.5 gives 0 and 0.25 stays 0.25. One
// infinite or NaN step would otherwise spoil a tween's elapsed time for good.
float SaneTime(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

template <typename T>
Tween MakeTween(const char* what, std::function<T()> getter, std::function<void(T)> setter,
                T endValue, float duration, const void* target = nullptr) {
    if (!getter || !setter) {
        Log::Error(std::string("TweenManager::") + what + ": a tween needs a getter and a setter");
        return {};
    }
    // Checked arguments come first because Create already queues the core as pending; a return
    // after it would leave a half-filled tween to be played.
    TweenCore& core = TweenPool::Get().Create(false);
    detail::ValueDriver<T> driver;
    driver.getter = std::move(getter);
    driver.setter = std::move(setter);
    driver.given = endValue;
    core.value = std::move(driver);
    // A duration of 0 is valid: ApplyValue then takes the progress as 1, so the first step lands
    // on the end value. For a speed-based tween, Startup reads this field as the speed.
    core.duration = SaneTime(duration);
    core.target = target;
    return Tween(TweenPool::Get().RefOf(core));
}

template <typename T>
Tween MakePointerTween(const char* what, T* value, T endValue, float duration) {
    if (!value) {
        Log::Error(std::string("TweenManager::") + what + ": the value pointer is null");
        return {};
    }
    // The lambdas hold the raw pointer, so the value is read and written in place. Passing it as
    // the target too lets KillByTarget(value) stop the tween before the value goes away.
    return MakeTween<T>(
        what, [value] { return *value; }, [value](T v) { *value = v; }, endValue, duration, value);
}

template <typename T>
Tween MakeVirtual(const char* what, T from, T to, float duration, std::function<void(T)> onValue) {
    if (!onValue) {
        Log::Error(std::string("TweenManager::") + what + ": no callback for the value");
        return {};
    }
    TweenCore& core = TweenPool::Get().Create(false);
    detail::ValueDriver<T> driver;
    driver.setter = std::move(onValue);
    driver.start = from;
    driver.given = to;
    // There is no getter to ask, so the start value is the one fixed here rather than one read
    // when the tween starts.
    driver.startFromGetter = false;
    core.value = std::move(driver);
    core.duration = SaneTime(duration);
    return Tween(TweenPool::Get().RefOf(core));
}

// Applies `op` to every live top-level tween that `match` accepts, including those made this
// frame; tweens made by the operation's own callbacks are left alone.
template <typename Match, typename Op>
int ForEachTopLevel(Match match, Op op) {
    TweenPool& pool = TweenPool::Get();
    // The operation may run user callbacks, which is allowed only inside a Scope.
    TweenPool::Scope scope;
    int count = 0;
    for (auto* list : {&pool.running(), &pool.pending()}) {
        std::size_t n = list->size();
        for (std::size_t i = 0; i < n; ++i) {
            // Read by index because a callback that makes a tween pushes onto the pending list,
            // which may reallocate it. The core itself stays put, as the pool holds each one
            // through its own pointer.
            TweenCore& core = pool.At((*list)[i]);
            // A callback run for an earlier tween may have killed this one; it is then skipped and
            // not counted.
            if (!core.Alive() || core.parent != TweenRef::kNone || !match(core)) continue;
            op(core);
            ++count;
        }
    }
    return count;
}

// Paused tweens count as running here. Complete ones that are kept alive do not, nor do those
// whose link has expired but which Update has not yet removed.
template <typename Match>
bool AnyRunning(Match match) {
    TweenPool& pool = TweenPool::Get();
    for (auto* list : {&pool.running(), &pool.pending()})
        for (auto slot : *list) {
            const TweenCore& c = pool.At(slot);
            if (c.Alive() && c.parent == TweenRef::kNone && !c.complete && !c.LinkExpired() &&
                match(c))
                return true;
        }
    return false;
}

}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    TweenPool& pool = TweenPool::Get();
    // A nested call would merge the pending list into the one being walked and move tweens a
    // second time in the same frame.
    if (pool.updating) {
        Log::Warning("TweenManager::Update called from a tween callback; ignored");
        return;
    }
    TweenPool::Scope scope;
    // Clearing the flag in a destructor covers an exception thrown by a callback too; a flag left
    // set would make later calls to Update return at once.
    struct UpdatingFlag {
        bool& flag;
        explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
        ~UpdatingFlag() { flag = false; }
    } updating(pool.updating);

    const double scaled = SaneTime(deltaTime);
    const double unscaled = SaneTime(unscaledDeltaTime);
    // Tweens put into a sequence since they were made are left out of the running list here. Those
    // made by callbacks below land in the emptied pending list and wait for the next call.
    pool.MergePending();
    auto& running = pool.running();
    const std::size_t n = running.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore& core = pool.At(running[i]);
        // Nested tweens are moved by their sequence's timeline; advancing them here as well would
        // move them twice.
        if (!core.Alive() || core.parent != TweenRef::kNone) continue;
        // Tested before the paused check, so a paused tween whose owner is gone is removed as
        // well.
        if (core.LinkExpired()) {
            detail::KillSilently(core);
            continue;
        }
        if (!core.playing) continue;
        // Called even for a step of 0, since a tween with no delay left still has to start. Time
        // beyond the delay is not lost: a delay of 0.1 and a first step of 0.25 put the tween at
        // 0.15.
        detail::Advance(core, core.independentUpdate ? unscaled : scaled);
    }
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration) {
    return MakeTween<float>("To", std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                       Vec2 endValue, float duration) {
    return MakeTween<Vec2>("To", std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       Vec3 endValue, float duration) {
    return MakeTween<Vec3>("To", std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter,
                       Color endValue, float duration) {
    return MakeTween<Color>("To", std::move(getter), std::move(setter), endValue, duration);
}
Tween TweenManager::ToInt(std::function<int()> getter, std::function<void(int)> setter,
                          int endValue, float duration) {
    return MakeTween<int>("ToInt", std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::To(float* value, float endValue, float duration) {
    return MakePointerTween("To", value, endValue, duration);
}
Tween TweenManager::To(Vec2* value, Vec2 endValue, float duration) {
    return MakePointerTween("To", value, endValue, duration);
}
Tween TweenManager::To(Vec3* value, Vec3 endValue, float duration) {
    return MakePointerTween("To", value, endValue, duration);
}
Tween TweenManager::To(Color* value, Color endValue, float duration) {
    return MakePointerTween("To", value, endValue, duration);
}
Tween TweenManager::ToInt(int* value, int endValue, float duration) {
    return MakePointerTween("ToInt", value, endValue, duration);
}

Tween TweenManager::Virtual(float from, float to, float duration,
                            std::function<void(float)> onValue) {
    return MakeVirtual<float>("Virtual", from, to, duration, std::move(onValue));
}
Tween TweenManager::VirtualInt(int from, int to, float duration, std::function<void(int)> onValue) {
    return MakeVirtual<int>("VirtualInt", from, to, duration, std::move(onValue));
}

// The wait is the tween's duration, not its delay, and no driver is set, so steps change no value
// and reaching the end runs the callback. An empty callback is accepted; the wait then ends
// without a call.
Tween TweenManager::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    TweenCore& core = TweenPool::Get().Create(false);
    core.duration = SaneTime(delay);
    core.ease = Ease::Linear;
    core.onComplete = std::move(callback);
    core.independentUpdate = ignoreTimeScale;
    return Tween(TweenPool::Get().RefOf(core));
}

Sequence TweenManager::NewSequence() {
    TweenCore& core = TweenPool::Get().Create(true);
    core.ease = Ease::Linear;
    return Sequence(TweenPool::Get().RefOf(core));
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    // Without this, a null target would match the tweens that have no target.
    if (!target) return 0;
    return ForEachTopLevel([target](const TweenCore& c) { return c.target == target; },
                           [complete](TweenCore& c) { detail::Kill(c, complete); });
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so an empty one would match the tweens without an id. The text
    // "" is not empty in this sense and is searched for.
    if (id.empty()) return 0;
    return ForEachTopLevel([&id](const TweenCore& c) { return c.id == id; },
                           [complete](TweenCore& c) { detail::Kill(c, complete); });
}

int TweenManager::CompleteByTarget(const void* target) {
    if (!target) return 0;
    return ForEachTopLevel(
        [target](const TweenCore& c) { return c.target == target && !c.complete; },
        [](TweenCore& c) { detail::Complete(c); });
}

int TweenManager::CompleteById(const TweenId& id) {
    if (id.empty()) return 0;
    return ForEachTopLevel([&id](const TweenCore& c) { return c.id == id && !c.complete; },
                           [](TweenCore& c) { detail::Complete(c); });
}

// Nested tweens die with their sequence through MarkDead, which does not run their own onKill.
int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel([](const TweenCore&) { return true; },
                           [complete](TweenCore& c) { detail::Kill(c, complete); });
}

bool TweenManager::IsTweening(const void* target) {
    return target && AnyRunning([target](const TweenCore& c) { return c.target == target; });
}

bool TweenManager::IsTweening(const TweenId& id) {
    return !id.empty() && AnyRunning([&id](const TweenCore& c) { return c.id == id; });
}

// Unlike IsTweening, this also counts complete tweens that are still alive.
int TweenManager::ActiveCount() {
    return TweenPool::Get().LiveCount();
}

void TweenManager::Reserve(int count) {
    // The check must precede the cast: -1 would turn into a huge unsigned size and the vectors'
    // reserve would throw.
    if (count > 0) TweenPool::Get().Reserve(static_cast<std::size_t>(count));
}

}  // namespace lt::platform
