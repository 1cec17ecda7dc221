/*
 * Plays the demonstrating hand as an endless coroutine in which some tweens are waited for and
 * others only timed.
 */
#include "ui/moving_hand_tutorial.hpp"

#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

using platform::Coroutine;

namespace {

// The lambda holds its own copy of the tween handle, so the wait can outlast the caller's
// temporary.
platform::WaitAwaiter UntilDone(const platform::Tween& tween) {
    return platform::WaitWhile([tween] { return tween.IsActive(); });
}

}  // namespace

void MovingHandTutorial::Init(platform::Vec3 sourcePos, platform::Vec3 targetPos) {
    if (root) root->alpha = 0;
    // Ends any earlier loop, so a second Init does not leave two routines driving one transform.
    StopAllCoroutines();
    StartCoroutine(Loop(sourcePos, targetPos));
}

Coroutine MovingHandTutorial::Loop(platform::Vec3 sourcePos, platform::Vec3 targetPos) {
    while (true) {
        transform()->SetPosition(sourcePos);
        co_await UntilDone(UiTween::Fade(root.get(), 1, kFadeTime));
        co_await platform::WaitForSeconds(kPause);
        // The hand fades out part-way through this move; the routine does not wait for it.
        UiTween::Move(transform(), targetPos, kMoveTime);
        co_await platform::NextFrame();
        co_await platform::WaitForSeconds(kPause);
        co_await UntilDone(UiTween::Fade(root.get(), 0, kFadeTime));
        // About 0.5 + 0.2 + 0.5 = 1.2 s pass after the move starts, longer than its 1 s, so it is
        // over before the position is reset.
        co_await platform::WaitForSeconds(kPause);
    }
}

}  // namespace lt
