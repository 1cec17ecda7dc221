/*
 * Drives a rendered skeleton from an animation state. On each update it advances the tracks by the
 * frame time, rebuilds the pose from the setup pose and recomputes the world transforms. The state
 * exists only while there is a skeleton, so both are checked before use.
 */
#include "platform/skeleton/skeleton_animation.hpp"

#include <string>

#include "platform/log.hpp"
#include "platform/time.hpp"

namespace lt::platform {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_skeleton && !overwrite) return;
    SkeletonRenderer::Initialize(overwrite);
    // Dropped before the check below, so an initialisation that yields no skeleton leaves no state
    // playing the old data.
    _state.reset();
    if (!_skeleton) return;
    _state = std::make_unique<skeleton::AnimationState>(_skeleton->sharedData());
    _state->defaultMix = defaultMix;
}

skeleton::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (!_state) {
        Log::Error("SkeletonAnimation '" + (gameObject() ? gameObject()->name() : std::string()) +
                   "': no skeleton to play \"" + std::string(name) + "\" on");
        return nullptr;
    }
    // Copied on each call, so a changed defaultMix applies from the next animation set here.
    _state->defaultMix = defaultMix;
    skeleton::TrackEntry* entry = _state->SetAnimation(track, name, loop);
    if (entry) Advance(0);  // show the first pose at once, not a frame late
    return entry;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    if (!_skeleton) return 0;
    const skeleton::Animation* animation = _skeleton->data().FindAnimation(name);
    return animation ? animation->duration : 0;
}

void SkeletonAnimation::Advance(float delta) {
    if (!_skeleton || !_state) return;
    _state->timeScale = timeScale;
    _state->Update(delta);
    // Additive tracks add to the current pose, so without this reset their motion would pile up
    // frame after frame.
    _skeleton->SetToSetupPose();
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Update() {
    Advance(Time::deltaTime());
}

}  // namespace lt::platform
