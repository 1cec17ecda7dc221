#pragma once
// All albums in display order, with the campaign score table.
#include <cstdint>
#include <string>
#include <vector>

#include "content/album_config.hpp"
#include "content/content_enums.hpp"
#include "foundation/serialized_dictionary.hpp"

namespace lt {

struct AlbumConfigGroup {
    std::vector<AlbumConfig> albumConfigs;
    SerializedDictionary<ScoreType, std::int32_t> scoreMap;  // a grade without an entry scores 0
    std::int32_t bonusPerfectStreakScore = 0;

    const AlbumConfig* FindAlbum(const std::string& albumId) const {
        for (const auto& a : albumConfigs)
            if (a.albumId == albumId) return &a;
        return nullptr;
    }
    // The album holding `track` (by identity), or null.
    const AlbumConfig* AlbumOf(const TrackConfig& track) const {
        for (const auto& a : albumConfigs)
            if (a.IndexOf(track) >= 0) return &a;
        return nullptr;
    }
};

}  // namespace lt
