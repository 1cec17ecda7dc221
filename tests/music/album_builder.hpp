#pragma once
// Albums made in code for the music tests: a tempo, a loop length and tracks of sounds with
// their start points.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/album_config.hpp"

namespace lt::testing {

struct SoundPlan {
    std::uint32_t id = 0;  // first word of the event id; 0 is the empty id
    std::vector<std::int32_t> startPoints;
    std::string anim;
};

inline platform::SoundEventId SoundId(std::uint32_t word) {
    platform::SoundEventId id;
    id.words[0] = word;
    return id;
}

inline TrackConfig& AddTrack(AlbumConfig& album, std::initializer_list<SoundPlan> sounds,
                             std::string skin = {}, std::string idleAnim = {}) {
    TrackConfig& track = album.tracks.emplace_back();
    track.trackId = "track_" + std::to_string(album.tracks.size());
    track.skin = std::move(skin);
    track.idleAnim = std::move(idleAnim);
    for (const SoundPlan& s : sounds)
        track.trackSounds.push_back({SoundId(s.id), s.anim, s.startPoints});
    return track;
}

inline std::unique_ptr<AlbumConfig> MakeAlbum(int tempo, int totalBeats) {
    auto album = std::make_unique<AlbumConfig>();
    album->albumId = "album_test";
    album->tempo = tempo;
    album->totalBeats = totalBeats;
    album->tracks.reserve(16);  // tracks are held by address
    return album;
}

}  // namespace lt::testing
