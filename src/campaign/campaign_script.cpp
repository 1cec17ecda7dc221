/*
 * Reads a campaign script's start entry, graded entries, scores and stars from its config, and
 * turns a result into leaderboard points. Nothing is stored between calls, and the perfect score
 * follows from the number of graded entries.
 */
#include "campaign/campaign_script.hpp"

#include <algorithm>
#include <cmath>

#include "content/campaign_rules.hpp"

namespace lt {

const CampaignTrackData* CampaignScript::StartEntry(const CampaignConfig& config) {
    std::vector<std::int32_t> starts;
    for (const CampaignTrackData& entry : config.trackDatas) starts.push_back(entry.startBeat);
    // `starts` runs parallel to trackDatas, so the index fits both; one past the end gives
    // nullptr.
    const std::size_t start = StartEntryIndex(starts);
    return start < config.trackDatas.size() ? &config.trackDatas[start] : nullptr;
}

// The pointers lead into config.trackDatas, so the config must outlive the result and keep its
// entries in place.
std::vector<const CampaignTrackData*> CampaignScript::GradedEntries(const CampaignConfig& config) {
    std::vector<const CampaignTrackData*> graded;
    for (std::size_t i : lt::GradedEntries(config)) {
        const CampaignTrackData& entry = config.trackDatas[i];
        // A wait that would begin after the last beat never begins.
        if (entry.startBeat - CampaignConfig::WaitBeatOffset <= config.totalBeat)
            graded.push_back(&entry);
    }
    // Stable, so entries on the same beat keep their list order.
    std::stable_sort(graded.begin(), graded.end(),
                     [](const auto* a, const auto* b) { return a->startBeat < b->startBeat; });
    return graded;
}

int CampaignScript::PerfectPoints(const AlbumConfigGroup& group, int streak) {
    return CampaignScoring::Of(group).Points(ScoreType::Perfect, std::max(1, streak));
}

int CampaignScript::PerfectScore(const CampaignConfig& config, const AlbumConfigGroup& group) {
    return PerfectRunScore(GradedEntries(config).size(), CampaignScoring::Of(group));
}

int CampaignScript::Stars(const CampaignConfig& config, int score) {
    return StarCount(config, score);
}

int CampaignLeaderboardPoints(int stars, int score, int perfectScore) {
    stars = std::clamp(stars, 0, 3);
    // With 2 stars and 300 of 400 points the share is 0.75, so 100 + lround(37.5) = 138.
    double share = perfectScore > 0 ? static_cast<double>(std::max(0, score)) / perfectScore : 0;
    share = std::min(share, 1.0);
    const int points = 50 * stars + static_cast<int>(std::lround(50.0 * share));
    return std::min(points, 200);
}

}  // namespace lt
