#pragma once
// One track (sound layer) of an album. Tracks are identified by their object: the performer,
// the track button and the campaign script all hold the same TrackConfig, so it cannot be copied.
#include <string>
#include <vector>

#include "content/content_enums.hpp"
#include "content/track_sound.hpp"

namespace lt {

struct TrackConfig {
    TrackConfig() = default;
    TrackConfig(const TrackConfig&) = delete;
    TrackConfig& operator=(const TrackConfig&) = delete;
    TrackConfig(TrackConfig&&) = default;
    TrackConfig& operator=(TrackConfig&&) = default;

    std::vector<TrackSound> trackSounds;
    std::string iconOn;  // image, relative to the content folder
    std::string iconOff;
    std::string skin;      // skin name in the performer skeleton; empty keeps the current one
    std::string idleAnim;  // looped animation name; may be empty
    bool isLocked = false;
    BackgroundType specialBackground = BackgroundType::None;

    // Not read by the game rules; they name the track in logs, traces and the art.
    std::string trackId;    // unique within its album
    std::string trackName;  // shown to the player
    TrackKind kind = TrackKind::Beat;
};

}  // namespace lt
