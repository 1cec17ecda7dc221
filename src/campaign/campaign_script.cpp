#include "campaign/campaign_script.hpp"

#include <algorithm>
#include <cmath>

namespace lt {

const CampaignTrackData* CampaignScript::StartEntry(const CampaignConfig& config) {
    const CampaignTrackData* first = nullptr;
    for (const CampaignTrackData& entry : config.trackDatas)
        if (!first || entry.startBeat < first->startBeat) first = &entry;
    return first;
}

std::vector<const CampaignTrackData*> CampaignScript::GradedEntries(const CampaignConfig& config) {
    std::vector<const CampaignTrackData*> graded;
    const CampaignTrackData* start = StartEntry(config);
    if (!start) return graded;
    const int firstWaitTick = start->startBeat;
    for (const CampaignTrackData& entry : config.trackDatas) {
        if (&entry == start) continue;
        const int waitTick = entry.startBeat - CampaignConfig::WaitBeatOffset;
        if (waitTick >= firstWaitTick && waitTick <= config.totalBeat) graded.push_back(&entry);
    }
    std::stable_sort(graded.begin(), graded.end(),
                     [](const auto* a, const auto* b) { return a->startBeat < b->startBeat; });
    return graded;
}

int CampaignScript::PerfectPoints(const AlbumConfigGroup& group, int streak) {
    const std::int32_t* base = group.scoreMap.Find(ScoreType::Perfect);
    return (base ? *base : 0) + group.bonusPerfectStreakScore * std::max(0, streak - 1);
}

int CampaignScript::PerfectScore(const CampaignConfig& config, const AlbumConfigGroup& group) {
    const int taps = static_cast<int>(GradedEntries(config).size());
    long long total = 0;
    for (int k = 1; k <= taps; ++k) total += PerfectPoints(group, k);
    return static_cast<int>(std::min<long long>(total, 2000000000LL));
}

int CampaignScript::Stars(const CampaignConfig& config, int score) {
    return (score >= config.min1StarScore ? 1 : 0) + (score >= config.min2StarScore ? 1 : 0) +
           (score >= config.min3StarScore ? 1 : 0);
}

int CampaignLeaderboardPoints(int stars, int score, int perfectScore) {
    stars = std::clamp(stars, 0, 3);
    double share = perfectScore > 0 ? static_cast<double>(std::max(0, score)) / perfectScore : 0;
    share = std::min(share, 1.0);
    const int points = 50 * stars + static_cast<int>(std::lround(50.0 * share));
    return std::min(points, 200);
}

}  // namespace lt
