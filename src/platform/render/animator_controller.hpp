#pragma once
// The states an Animator plays and the triggers that switch between them. A state is a short
// authored motion: keyed curves over its duration for scale (a multiplier of the object's rest
// scale), alpha (of the object's canvas group and world drawables), a vertical offset (in the
// object's local units) and rotation (degrees). An empty curve leaves its channel alone.
//
// A trigger switches from any state (the current one included, which restarts it) to its
// target state. A state that does not loop goes on to `next` when it ends, or holds its last
// pose.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation_curve.hpp"

namespace lt::platform {

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
    std::string next;  // state entered when a non-looping state ends (empty: hold)
    AnimationCurve scale;
    AnimationCurve alpha;
    AnimationCurve offsetY;
    AnimationCurve rotation;
};

struct AnimatorTransition {
    int trigger = 0;  // Animator::StringToHash of the trigger name
    std::string to;
};

class AnimatorController {
public:
    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* Find(const std::string& name) const;
    const AnimatorTransition* TransitionFor(int trigger) const;

    // "Idle" (rest pose), "Active" on the trigger "Active" (pops in: grows from small with a
    // little overshoot while fading in) and "Deactive" on "Deactive" (shrinks and fades a
    // little, then settles back to rest, so an idle performer stays on stage).
    static std::shared_ptr<AnimatorController> PopInOut();
};

}  // namespace lt::platform
