#pragma once
// The simulated ranking's arithmetic: a row's rank-to-score curve (the tuning's curve with
// every positive score raised by the offset and the last place moved down so that the last
// segment keeps its slope), its inverse, the shown score of a rank and the rank of a score, the
// offline rise, and the ranks of the rows listed for a climb.
#include <vector>

#include "platform/animation_curve.hpp"
#include "platform/date_time.hpp"

namespace lt {

class LeaderboardMath {
public:
    // Scale between curve scores and shown scores.
    static constexpr float kNoise = 1.054321f;
    // A climb of this many ranks or more lists sampled ranks instead of every rank.
    static constexpr int kFullListRanks = 16;

    // The rank at which the line y = a * rank + b, raised by scoreOffset, reaches score 0.
    static float MaxRankAtZeroScore(float a, float b, int scoreOffset);
    // The row's own curves for an offset (both made piecewise linear).
    static void BuildCurves(const platform::AnimationCurve& source, float a, float b,
                            int scoreOffset, platform::AnimationCurve& rankToScore,
                            platform::AnimationCurve& scoreToRank);
    // The shown score of a rank: the curve at rank + 0.9 over the noise, half to even, >= 0.
    static int RankToScore(const platform::AnimationCurve& rankToScore, int rank);
    // The rank of a shown score: the inverse at noise * score, rounded down, at least 1.
    static int ScoreToRank(const platform::AnimationCurve& scoreToRank, int score);
    // Score added to every simulated player for a time away (0 when below one step).
    static int OfflineRise(const platform::DateTime& lastSeen, const platform::DateTime& now,
                           int minOfflineSeconds, int stepSeconds, int scorePerStep);
    // The ranks of the list rows, in order, for a climb from rank `c` (before) to `a` (after).
    static std::vector<int> RowRanks(int c, int a);
};

}  // namespace lt
