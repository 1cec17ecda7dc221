#pragma once
// Moving tweens and sequences through time and running their callbacks. Every function that may
// run a callback must be called inside a TweenPool::Scope.
#include "platform/tween/tween_core.hpp"

namespace lt::platform::detail {

// One frame of a top-level tween: delay first, then play.
void Advance(TweenCore& core, double step);
// Puts the tween at `elapsed` seconds past its delay. With callbacks, runs OnStart, OnUpdate,
// OnStepComplete, OnComplete (and for top-level tweens the auto-kill) as the move crosses them;
// without, only sets values. Returns false when the tween died or was moved again from inside a
// callback, so the caller must not touch it further.
bool Goto(TweenCore& core, double elapsed, bool callbacks);
void Complete(TweenCore& core);
void Kill(TweenCore& core, bool complete);
// Death with the target: no callback at all.
void KillSilently(TweenCore& core);
void Restart(TweenCore& core);

}  // namespace lt::platform::detail
