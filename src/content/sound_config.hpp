#pragma once
// Sound tuning: the factors applied to the player's saved volumes, and the interface sounds.
#include <string>

#include "foundation/serialized_dictionary.hpp"
#include "platform/audio/sound_event_id.hpp"

namespace lt {

struct SoundConfig {
    float MusicVolume = 1.0f;
    float SfxVolume = 1.0f;
    // "click", "panel_open", "panel_close", "coin", "reward", "grade_perfect", "grade_great",
    // "grade_good", "grade_miss", "countdown" -> sound on bus:/Sfx.
    SerializedDictionary<std::string, platform::SoundEventId> uiSounds;

    // The named interface sound, or the empty id (plays nothing).
    platform::SoundEventId UiSound(const std::string& name) const {
        const auto* id = uiSounds.Find(name);
        return id ? *id : platform::SoundEventId{};
    }
};

}  // namespace lt
