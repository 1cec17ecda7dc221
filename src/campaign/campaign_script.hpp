#pragma once
// What a campaign script asks of the player, read from the script alone: the start entry, the
// entries whose taps are graded, and the score of a run with every tap Perfect.
#include <vector>

#include "content/album_config_group.hpp"
#include "content/campaign_config.hpp"

namespace lt {

struct CampaignScript {
    // The entry with the smallest start beat (the first in list order among equal ones), or
    // nullptr for a script without entries.
    static const CampaignTrackData* StartEntry(const CampaignConfig& config);
    // Entries whose wait begins on a beat the clock reaches while the run is on: at least seven
    // beats after the start entry's beat, and no later than seven after the last beat. The
    // start entry is never among them.
    static std::vector<const CampaignTrackData*> GradedEntries(const CampaignConfig& config);
    // Points of a Perfect on the k-th tap of a streak (k from 1).
    static int PerfectPoints(const AlbumConfigGroup& group, int streak);
    // Every graded tap Perfect, one streak from the first to the last.
    static int PerfectScore(const CampaignConfig& config, const AlbumConfigGroup& group);
    // Stars earned by a score: one per threshold reached.
    static int Stars(const CampaignConfig& config, int score);
};

// Leaderboard points of a won campaign: 50 per star plus up to 50 for the share of a perfect
// run's score, at most 200.
int CampaignLeaderboardPoints(int stars, int score, int perfectScore);

}  // namespace lt
