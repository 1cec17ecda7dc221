/*
 * Computes grades, points, graded entries and stars from plain values, with no clock or screen
 * involved. A grade goes through CampaignScoreCounter::Add, which updates the streak and asks
 * CampaignScoring for the points. PerfectRunScore feeds the same counter with Perfects, so bonuses
 * add up exactly as in a played run, and GradedEntries, which builds on StartEntryIndex, tells it
 * how many taps there are.
 */
#include "content/campaign_rules.hpp"

#include <cmath>

#include "content/album_config_group.hpp"

namespace lt {

ScoreType GradeTap(double distance, double beatInterval) {
    const double d = std::abs(distance);
    if (!std::isfinite(d)) return ScoreType::Miss;
    // Distances come out of sums of clock times: a tap meant exactly on a bound must not fall
    // to the worse grade by a rounding error.
    const double slack = 1e-6 * beatInterval;
    // The checks go from the narrowest window to the widest, so the first match is the best grade.
    // With a beat of 0.5 s the bounds are 0.15, 0.25 and 0.5 s: a tap 0.2 s off is Great.
    if (d <= kPerfectBeats * beatInterval + slack) return ScoreType::Perfect;
    if (d <= kGreatBeats * beatInterval + slack) return ScoreType::Great;
    if (d <= kGoodBeats * beatInterval + slack) return ScoreType::Good;
    return ScoreType::Miss;
}

CampaignScoring CampaignScoring::Of(const AlbumConfigGroup& group) {
    CampaignScoring s;
    for (ScoreType t : {ScoreType::Miss, ScoreType::Good, ScoreType::Great, ScoreType::Perfect})
        if (const std::int32_t* points = group.scoreMap.Find(t))
            s.gradePoints[static_cast<std::size_t>(t)] = *points;
    s.bonusPerfectStreakScore = group.bonusPerfectStreakScore;
    return s;
}

std::int32_t CampaignScoring::Points(ScoreType grade, std::int32_t perfectStreak) const {
    const auto index = static_cast<std::size_t>(grade);
    std::int32_t points = index < gradePoints.size() ? gradePoints[index] : 0;
    // With a bonus of 10, the first Perfect of a streak adds 0, the second 10 and the third 20.
    if (grade == ScoreType::Perfect && perfectStreak > 1)
        points += bonusPerfectStreakScore * (perfectStreak - 1);
    return points;
}

std::int32_t CampaignScoreCounter::Add(ScoreType grade) {
    // The streak moves first because Points expects it to include this grade.
    _streak = grade == ScoreType::Perfect ? _streak + 1 : 0;
    const std::int32_t points = _scoring.Points(grade, _streak);
    _total += points;
    return points;
}

std::size_t StartEntryIndex(const std::vector<std::int32_t>& startBeats) {
    std::size_t start = startBeats.size();
    // The list size doubles as "nothing chosen yet"; the strict comparison keeps the earlier of
    // two equal beats.
    for (std::size_t i = 0; i < startBeats.size(); ++i)
        if (start == startBeats.size() || startBeats[i] < startBeats[start]) start = i;
    return start;
}

std::vector<std::size_t> GradedEntries(const std::vector<std::int32_t>& startBeats) {
    std::vector<std::size_t> graded;
    const std::size_t start = StartEntryIndex(startBeats);
    if (start == startBeats.size()) return graded;
    // Widened to 64 bits so that adding the offset cannot overflow for a start beat near the
    // 32-bit limit. Example: beats {8, 0, 4, 7} start at index 1, the first waited beat is 7, and
    // the result is {0, 3}.
    const std::int64_t firstWaited =
        static_cast<std::int64_t>(startBeats[start]) + CampaignConfig::WaitBeatOffset;
    for (std::size_t i = 0; i < startBeats.size(); ++i)
        if (i != start && startBeats[i] >= firstWaited) graded.push_back(i);
    return graded;
}

std::vector<std::size_t> GradedEntries(const CampaignConfig& campaign) {
    std::vector<std::int32_t> starts;
    starts.reserve(campaign.trackDatas.size());
    for (const auto& d : campaign.trackDatas) starts.push_back(d.startBeat);
    return GradedEntries(starts);
}

std::int32_t PerfectRunScore(std::size_t gradedTaps, const CampaignScoring& scoring) {
    CampaignScoreCounter run(scoring);
    for (std::size_t i = 0; i < gradedTaps; ++i) run.Add(ScoreType::Perfect);
    return run.Total();
}

std::int32_t PerfectRunScore(const CampaignConfig& campaign, const CampaignScoring& scoring) {
    return PerfectRunScore(GradedEntries(campaign).size(), scoring);
}

int StarCount(const CampaignConfig& campaign, std::int32_t score) {
    // Each comparison counts as 0 or 1: thresholds 10, 40 and 90 give a score of 50 two stars.
    return (score >= campaign.min1StarScore) + (score >= campaign.min2StarScore) +
           (score >= campaign.min3StarScore);
}

}  // namespace lt
