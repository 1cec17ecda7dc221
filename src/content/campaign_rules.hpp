#pragma once
// The arithmetic of a campaign run in one place: how a tap is graded, what a grade scores with
// the Perfect streak bonus, which script entries are ever waited for, what a perfect run scores
// and how many stars a score earns. The campaign screen, the validator and the content
// generator all use these, so the stars a script promises are the stars the game pays.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/campaign_config.hpp"
#include "content/content_enums.hpp"

namespace lt {

struct AlbumConfigGroup;

// Bounds of the grades, in beats from the due moment; each bound belongs to the better grade.
inline constexpr double kPerfectBeats = 0.3;
inline constexpr double kGreatBeats = 0.5;
inline constexpr double kGoodBeats = 1.0;

// Grade of a tap `distance` seconds before or after the due moment (the sign does not matter)
// with a beat of `beatInterval` seconds.
ScoreType GradeTap(double distance, double beatInterval);

// Points per grade and the streak bonus, as the album group gives them.
struct CampaignScoring {
    std::array<std::int32_t, 4> gradePoints{};  // by ScoreType; a grade without an entry is 0
    std::int32_t bonusPerfectStreakScore = 0;

    static CampaignScoring Of(const AlbumConfigGroup& group);

    // Points of one grade; `perfectStreak` counts the consecutive Perfects including this one
    // (0 for any other grade). A Perfect earns the bonus once per earlier Perfect of the streak.
    std::int32_t Points(ScoreType grade, std::int32_t perfectStreak) const;
};

// The running score of one run: grades in, points out.
class CampaignScoreCounter {
public:
    explicit CampaignScoreCounter(CampaignScoring scoring) : _scoring(scoring) {}

    // Updates the streak (one more Perfect, or back to 0), adds and returns the grade's points.
    std::int32_t Add(ScoreType grade);

    std::int32_t Total() const { return _total; }
    std::int32_t PerfectStreak() const { return _streak; }

private:
    CampaignScoring _scoring;
    std::int32_t _total = 0;
    std::int32_t _streak = 0;
};

// The entry whose button starts the clock: the smallest startBeat, the first in list order among
// equal ones. Its tap is never graded. Returns the size for an empty list.
std::size_t StartEntryIndex(const std::vector<std::int32_t>& startBeats);

// Indices (in list order) of the entries whose button is waited for and graded: every entry but
// the start entry whose startBeat is at least WaitBeatOffset beats after the start entry's, since
// a wait that would begin before the clock starts never begins.
std::vector<std::size_t> GradedEntries(const std::vector<std::int32_t>& startBeats);
std::vector<std::size_t> GradedEntries(const CampaignConfig& campaign);

// The score of a run in which every graded entry is Perfect, in one unbroken streak.
std::int32_t PerfectRunScore(std::size_t gradedTaps, const CampaignScoring& scoring);
std::int32_t PerfectRunScore(const CampaignConfig& campaign, const CampaignScoring& scoring);

// Stars a score earns: star k is earned when score >= the k-th threshold.
int StarCount(const CampaignConfig& campaign, std::int32_t score);

}  // namespace lt
