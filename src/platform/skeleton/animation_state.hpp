#pragma once
// Plays animations on tracks (the performers use track 0): set an animation looping or once,
// advance by a time step, pose a skeleton. A once animation holds its last pose when it ends. A
// new animation can crossfade from the one it replaces over `defaultMix` seconds.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/animation.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace lt::platform::skeleton {

class Skeleton;

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    bool additive = false;  // plays on top of the tracks below instead of replacing them
    float trackTime = 0;    // seconds since it was set

    // Replaced animation still shown during the crossfade.
    const Animation* mixingFrom = nullptr;
    bool mixingFromLoop = false;
    float mixingFromTime = 0;
    float mixDuration = 0;
    float mixTime = 0;

    // Seconds into the animation (wrapped when looping, held at the end when once).
    float AnimationTime() const;
    // A once animation that has reached its end (a looping one never completes).
    bool IsComplete() const;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    // Null (and a logged error naming the animation) when the data has no such animation.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float delta);
    // Poses the skeleton: tracks in order, each blended over (or, additive, added to) the pose
    // of the tracks before it.
    void Apply(Skeleton& skeleton) const;

    const SkeletonData& data() const { return *_data; }

    float timeScale = 1;
    float defaultMix = 0;  // seconds of crossfade between animations on a track

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<TrackEntry>> _tracks;
};

}  // namespace lt::platform::skeleton
