#pragma once
// The skeletal animation of one performer. Without a track it idles: a looping resting pose
// broken every 2 to 4 seconds by a random fidget. With a track it wears the track's skin, loops
// the track's idle animation and plays each sound's one-shot animation when the sound starts.
// One timed routine at a time: every operation ends the running one first.
#include <string>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace lt {

namespace platform {
class SkeletonAnimation;
}
struct TrackConfig;

class CharacterAnim : public ZOBehaviour {
public:
    platform::Ref<platform::SkeletonAnimation> skeleton;
    platform::skeleton::SkeletonDataAsset defaultSkin;  // worn without a track
    std::string staticIdleAnim;                         // looping resting pose
    std::vector<std::string> idleAnims;                 // fidgets, played once at random

    // Back to the idle behaviour in the default skin.
    void Idle();
    // Dresses the performer for a track (its skin and idle loop; a track without a skin
    // changes nothing here).
    void SetTrack(const TrackConfig& trackConfig);
    // One sound's animation, then the track's idle loop; an empty name keeps what is playing.
    void PlayTrackAnim(const std::string& anim);

    const TrackConfig* Track() const { return _trackConfig; }

    // Seconds a one-shot is held past its end before the track's idle loop takes over.
    static constexpr float kTrackIdleDelay = 0.1f;

private:
    platform::Coroutine IdleRoutine();
    platform::Coroutine TrackAnimRoutine(std::string anim);
    void Wear(const platform::skeleton::SkeletonDataAsset& asset);

    const TrackConfig* _trackConfig = nullptr;
};

}  // namespace lt
