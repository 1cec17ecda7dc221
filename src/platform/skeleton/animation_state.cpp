/*
 * Keeps one playing entry per track, moves their clocks forward and lays their animations onto a
 * skeleton in track order. Setting an animation replaces the track's entry and may carry the old
 * animation along for a crossfade. Update moves only the clocks and ends finished fades, while
 * Apply only reads them, so a caller runs Update first and then Apply on a skeleton already reset
 * to the pose the tracks should build on.
 */
#include "platform/skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace lt::platform::skeleton {

namespace {

float TimeIn(const Animation& animation, float time, bool loop) {
    // Returns before fmod, which gives NaN for a zero divisor.
    if (animation.duration <= 0) return 0;
    // With a duration of 2, a track time of 5 gives 1 when looping and 2 when held.
    if (loop) return std::fmod(time, animation.duration);
    return std::min(time, animation.duration);
}

}  // namespace

float TrackEntry::AnimationTime() const {
    return animation ? TimeIn(*animation, trackTime, loop) : 0;
}

bool TrackEntry::IsComplete() const {
    return animation && !loop && trackTime >= animation->duration;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        Log::Error("Skeleton " + _data->path + ": no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    return SetAnimation(track, animation, loop);
}

// The entry belongs to the track, so the returned pointer dies when that track is set again or
// cleared. It starts with additive false; a caller wanting that sets it on the result.
TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (track < 0 || !animation) return nullptr;
    if (static_cast<std::size_t>(track) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    // Only the directly replaced animation is carried over. If it was itself still fading in, the
    // one before it drops out at once.
    if (const TrackEntry* previous = _tracks[static_cast<std::size_t>(track)].get();
        previous && previous->animation && defaultMix > 0) {
        entry->mixingFrom = previous->animation;
        entry->mixingFromLoop = previous->loop;
        entry->mixingFromTime = previous->trackTime;
        entry->mixDuration = defaultMix;
    }
    _tracks[static_cast<std::size_t>(track)] = std::move(entry);
    return _tracks[static_cast<std::size_t>(track)].get();
}

TrackEntry* AnimationState::GetCurrent(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (GetCurrent(track)) _tracks[static_cast<std::size_t>(track)].reset();
}

void AnimationState::ClearTracks() {
    _tracks.clear();
}

void AnimationState::Update(float delta) {
    const float step = delta * timeScale;
    for (auto& entry : _tracks) {
        if (!entry) continue;
        entry->trackTime += step;
        if (entry->mixingFrom) {
            // The outgoing animation keeps moving during the fade instead of freezing.
            entry->mixingFromTime += step;
            entry->mixTime += step;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom = nullptr;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const auto& entry : _tracks) {
        if (!entry || !entry->animation) continue;
        float alpha = 1;
        if (entry->mixingFrom) {
            // SetAnimation starts a fade only with a positive defaultMix, so this does not divide
            // by zero. At 0.1 s of a 0.4 s fade alpha is 0.25.
            alpha = std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f);
            // An additive motion fades the one it replaced out; a plain one is laid over it.
            entry->mixingFrom->Apply(
                skeleton, TimeIn(*entry->mixingFrom, entry->mixingFromTime, entry->mixingFromLoop),
                entry->additive ? 1 - alpha : 1, entry->additive);
        }
        entry->animation->Apply(skeleton, entry->AnimationTime(), alpha, entry->additive);
    }
}

}  // namespace lt::platform::skeleton
