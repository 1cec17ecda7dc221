#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Build it before it
// starts (in the frame it was created); a tween put into a sequence belongs to it from then on
// and is no longer updated or controlled on its own.
//
//   TweenManager::Sequence().AppendInterval(3).Append(fade).AppendCallback(load).SetUpdate(true);
//
// Positions are seconds from the sequence start; a tween's own delay moves it later. Items that
// start at the same time run in the order they were added. Callbacks run when the sequence plays
// forwards through their time (also at the start of each restarted loop); the backward half of a
// Yoyo loop only moves values back.
#include "platform/tween/tween.hpp"

namespace lt::platform {

class Sequence : public TweenOps<Sequence> {
public:
    using TweenOps::TweenOps;
    Sequence() = default;

    // At the end of the sequence.
    Sequence Append(const TweenBase& tween) const;
    // At the start of the item added last.
    Sequence Join(const TweenBase& tween) const;
    // At `atPosition` seconds; may lengthen the sequence.
    Sequence Insert(float atPosition, const TweenBase& tween) const;
    // At the start, moving everything else later by the tween's length.
    Sequence Prepend(const TweenBase& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atPosition, TweenCallback callback) const;
};

}  // namespace lt::platform
