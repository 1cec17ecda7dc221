#pragma once
// One album: a looped song cut into tracks, with its campaign.
#include <cstdint>
#include <string>
#include <vector>

#include "content/campaign_config.hpp"
#include "content/track_config.hpp"
#include "platform/audio/sound_event_id.hpp"

namespace lt {

struct AlbumConfig {
    AlbumConfig() = default;
    // The campaign points into `tracks`: copying would leave it pointing at the original.
    AlbumConfig(const AlbumConfig&) = delete;
    AlbumConfig& operator=(const AlbumConfig&) = delete;
    AlbumConfig(AlbumConfig&&) = default;
    AlbumConfig& operator=(AlbumConfig&&) = default;

    std::string albumId;
    std::string albumName;
    std::string artistName;
    std::string artistIcon;  // image
    std::string albumIcon;   // image
    std::int32_t tempo = 0;
    std::int32_t totalBeats = 0;
    bool unlockWithAds = false;
    platform::SoundEventId preview;
    std::vector<TrackConfig> tracks;
    CampaignConfig campaignConfig;

    // The stage's cycling pictures for this album (at least one).
    std::vector<std::string> stageBackgrounds;
    std::string genre;

    // Position of `track` in `tracks` (by identity), or -1.
    int IndexOf(const TrackConfig& track) const {
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (&tracks[i] == &track) return static_cast<int>(i);
        return -1;
    }
    const TrackConfig* FindTrack(const std::string& id) const {
        for (const auto& t : tracks)
            if (t.trackId == id) return &t;
        return nullptr;
    }
};

}  // namespace lt
