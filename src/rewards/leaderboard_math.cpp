/*
 * Does the arithmetic of the simulated ranking and keeps no state. BuildCurves makes a
 * rank-to-score curve and its inverse for one offset; RankToScore and ScoreToRank then read them,
 * one dividing by kNoise and the other multiplying by it. OfflineRise and RowRanks stand apart
 * from the curves. Smaller ranks are better, so a climb runs from a larger number to a smaller
 * one.
 */
#include "rewards/leaderboard_math.hpp"

#include <cmath>
#include <limits>

#include "foundation/utils.hpp"

namespace lt {

float LeaderboardMath::MaxRankAtZeroScore(float a, float b, int scoreOffset) {
    if (a == 0) return 0;
    return (-b - static_cast<float>(scoreOffset)) / a;
}

// Needs a and b to describe the source's last segment, and outputs distinct from the source,
// because Clear runs before the keys are read. With a = -2, b = 100 and offset 20, key (10, 80)
// becomes (10, 100) and (50, 0) becomes (60, 0), so the slope stays -2.
void LeaderboardMath::BuildCurves(const platform::AnimationCurve& source, float a, float b,
                                  int scoreOffset, platform::AnimationCurve& rankToScore,
                                  platform::AnimationCurve& scoreToRank) {
    rankToScore.Clear();
    for (platform::CurveKey key : source.keys()) {
        if (key.value > 0)
            key.value += static_cast<float>(scoreOffset);
        else
            key.time = MaxRankAtZeroScore(a, b, scoreOffset);
        rankToScore.AddKey(key);
    }
    Utils::SetCurveLinear(rankToScore);
    scoreToRank.Clear();
    for (const platform::CurveKey& key : rankToScore.keys())
        scoreToRank.AddKey(platform::CurveKey{key.value, key.time, 0, 0});
    Utils::SetCurveLinear(scoreToRank);
}

// On a line through (10, 100) and (60, 0), rank 20 is read at 20.9: 78.2 / 1.054321 is 74.17,
// shown as 74. ScoreToRank(74) reads 20.99 and rounds down to 20 again.
int LeaderboardMath::RankToScore(const platform::AnimationCurve& rankToScore, int rank) {
    const float value = rankToScore.Evaluate(static_cast<float>(rank) + 0.9f) / kNoise;
    const int score = static_cast<int>(std::nearbyint(value));
    return score < 0 ? 0 : score;
}

int LeaderboardMath::ScoreToRank(const platform::AnimationCurve& scoreToRank, int score) {
    const float value = scoreToRank.Evaluate(kNoise * static_cast<float>(score));
    const double rank = std::floor(static_cast<double>(value));
    // Written as a negation so that NaN, which fails every comparison, also gives rank 1.
    if (!(rank >= 1)) return 1;
    if (rank > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rank);
}

int LeaderboardMath::OfflineRise(const platform::DateTime& lastSeen, const platform::DateTime& now,
                                 int minOfflineSeconds, int stepSeconds, int scorePerStep) {
    if (stepSeconds <= 0) return 0;
    const double elapsed = std::trunc(now.SecondsSince(lastSeen));
    // A player never seen, or a clock put back, gives no time away.
    if (lastSeen.IsMinValue() || !(elapsed > minOfflineSeconds)) return 0;
    // With a minimum of 600 s, steps of 300 s and 2 points a step, 1500 s away gives (1500 - 600)
    // / 300 = 3 steps and a rise of 6.
    const double steps = std::trunc((elapsed - minOfflineSeconds) / stepSeconds);
    const double rise = steps * scorePerStep;
    // Half the int range, so that adding the rise to a score of up to the same size cannot
    // overflow.
    const double cap = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::min(rise, cap));
}

std::vector<int> LeaderboardMath::RowRanks(int c, int a) {
    std::vector<int> ranks{a - 2, a - 1};
    // A gap of 15 lists 16 ranks plus two neighbours at each end, 20 rows; the sampled branch also
    // makes 20 (2 + 3 + 10 + 3 + 2), so longer climbs do not lengthen the list.
    if (c - a < kFullListRanks) {
        for (int r = a; r <= c; ++r) ranks.push_back(r);
    } else {
        ranks.insert(ranks.end(), {a, a + 1, a + 2});
        for (int k = 0; k <= 9; ++k) {
            const float step = static_cast<float>(k) * static_cast<float>(c - a) / 11.0f;
            ranks.push_back(a + static_cast<int>(std::nearbyint(step)));
        }
        ranks.insert(ranks.end(), {c - 2, c - 1, c});
    }
    ranks.insert(ranks.end(), {c + 1, c + 2});
    return ranks;
}

}  // namespace lt
