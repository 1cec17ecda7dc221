/*
 * Watches an animator and, when it enters a state listed in motions, plays the skeleton animation
 * of the same name once as an additive layer.
 */
#include "music/performer_motion.hpp"

#include <algorithm>

#include "platform/render/animator.hpp"
#include "platform/skeleton/skeleton_animation.hpp"

namespace lt {

void PerformerMotion::Update() {
    if (!animator || !skeleton || !skeleton->AnimationState()) return;
    // A state entered anew: another name, or the same state restarted by its trigger.
    const std::string state = animator->currentStateName();
    const float time = animator->stateTime();
    // State time running backwards is the only sign of a restart under the same name: 0.8 s last
    // frame and 0.1 s now counts as a new entry.
    const bool entered = state != _state || time < _stateTime;
    _state = state;
    _stateTime = time;
    platform::skeleton::AnimationState& animations = *skeleton->AnimationState();
    if (entered && std::find(motions.begin(), motions.end(), state) != motions.end() &&
        skeleton->Skeleton()->data().FindAnimation(state)) {
        if (platform::skeleton::TrackEntry* entry = animations.SetAnimation(track, state, false)) {
            entry->additive = true;
            skeleton->Advance(0);  // its first pose at once
        }
        return;
    }
    if (const platform::skeleton::TrackEntry* entry = animations.GetCurrent(track);
        entry && entry->IsComplete())
        animations.ClearTrack(track);
}

}  // namespace lt
