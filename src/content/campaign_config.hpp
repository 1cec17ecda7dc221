#pragma once
// An album's campaign script: which track enters and leaves on which total beat.
#include <cstdint>
#include <vector>

namespace lt {

struct TrackConfig;

struct CampaignTrackData {
    const TrackConfig* track = nullptr;  // one of the album's tracks (never null after loading)
    std::int32_t startBeat = 0;
    std::int32_t endBeat = 0;
};

struct CampaignConfig {
    std::int32_t totalBeat = 0;
    std::vector<CampaignTrackData> trackDatas;
    std::int32_t min1StarScore = 1;
    std::int32_t min2StarScore = 0;
    std::int32_t min3StarScore = 0;

    static constexpr float MaxTapBeatOffset = 1.5f;
    static constexpr int WaitBeatOffset = 7;
};

}  // namespace lt
