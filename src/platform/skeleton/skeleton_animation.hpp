#pragma once
// A drawn skeleton that plays animations on game time (paused with the game): an animation state
// whose track 0 the performers drive, applied to the skeleton every frame.
//
//   anim->AnimationState()->SetAnimation(0, "idle", true);
//   float seconds = anim->AnimationDuration("wave");
#include <memory>
#include <string_view>

#include "platform/skeleton/animation_state.hpp"
#include "platform/skeleton/skeleton_renderer.hpp"

namespace lt::platform {

class SkeletonAnimation : public SkeletonRenderer {
public:
    float timeScale = 1;
    float defaultMix = 0;  // crossfade between animations, seconds

    // Re-initialising also starts a fresh animation state (nothing playing).
    void Initialize(bool overwrite) override;

    skeleton::AnimationState* AnimationState() { return _state.get(); }
    // Sets an animation on a track; null (and logged) without a skeleton or such an animation.
    skeleton::TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Duration of an animation of the current data in seconds; 0 when there is none.
    float AnimationDuration(std::string_view name) const;

    // Advances the animations by `delta` seconds and poses the skeleton.
    void Advance(float delta);

protected:
    void Update() override;

private:
    std::unique_ptr<skeleton::AnimationState> _state;
};

}  // namespace lt::platform
