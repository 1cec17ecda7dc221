#pragma once
// One sound event of a track and the beats of the loop on which it starts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/sound_event_id.hpp"

namespace lt {

struct TrackSound {
    platform::SoundEventId sound;  // all zero: nothing to play
    std::string anim;  // one-shot animation name in the performer skeleton; may be empty
    std::vector<std::int32_t> startPoints;  // beats 1..totalBeats, any order
};

}  // namespace lt
