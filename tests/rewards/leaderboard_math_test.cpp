// The simulated ranking's arithmetic against the worked figures: the sample curve (1, 10000),
// (100, 1000), (200, 0), its shift by a score offset, the offline rise and the listed ranks.
#include "rewards/leaderboard_math.hpp"

#include <gtest/gtest.h>

#include "content/extra_feature_config.hpp"
#include "foundation/utils.hpp"

namespace lt {
namespace {

using platform::AnimationCurve;
using platform::CurveKey;

class SampleCurve : public ::testing::Test {
protected:
    void SetUp() override {
        source = AnimationCurve({CurveKey{1, 10000}, CurveKey{100, 1000}, CurveKey{200, 0}});
        Utils::SetCurveLinear(source);
        ASSERT_TRUE(ExtraFeatureConfig::LineThroughLargestRanks(source, a, b));
    }
    void Build(int offset) { LeaderboardMath::BuildCurves(source, a, b, offset, toScore, toRank); }
    AnimationCurve source, toScore, toRank;
    float a = 0, b = 0;
};

TEST_F(SampleCurve, RankOneShows9407AndScoresMapBackToTheirRanks) {
    Build(0);
    EXPECT_FLOAT_EQ(a, -10);
    EXPECT_FLOAT_EQ(b, 2000);
    EXPECT_EQ(LeaderboardMath::RankToScore(toScore, 1), 9407);
    EXPECT_EQ(LeaderboardMath::ScoreToRank(toRank, 9407), 1);
    // Score 0 is the last place; no score ranks above first.
    EXPECT_EQ(LeaderboardMath::ScoreToRank(toRank, 0), 200);
    EXPECT_EQ(LeaderboardMath::ScoreToRank(toRank, 50000), 1);
    // Where the curve falls by more than about 5.3 points per rank, a row's shown score maps back
    // to its own rank.
    for (int rank = 1; rank < 200; ++rank)
        EXPECT_EQ(LeaderboardMath::ScoreToRank(toRank, LeaderboardMath::RankToScore(toScore, rank)),
                  rank)
            << "rank " << rank;
}

TEST_F(SampleCurve, AnOffsetOf500MovesTheLastPlaceFrom200To250AndRaisesEveryScore) {
    Build(0);
    const int rankBefore = LeaderboardMath::ScoreToRank(toRank, 1000);
    const int firstBefore = LeaderboardMath::RankToScore(toScore, 1);
    EXPECT_FLOAT_EQ(LeaderboardMath::MaxRankAtZeroScore(a, b, 0), 200);
    EXPECT_FLOAT_EQ(LeaderboardMath::MaxRankAtZeroScore(a, b, 500), 250);

    Build(500);
    ASSERT_EQ(toScore.length(), 3);
    EXPECT_FLOAT_EQ(toScore[2].time, 250);
    EXPECT_FLOAT_EQ(toScore[2].value, 0);
    EXPECT_FLOAT_EQ(toScore[0].value, 10500);
    EXPECT_FLOAT_EQ(toScore[1].value, 1500);
    // The last segment keeps its slope of -10 per rank.
    EXPECT_FLOAT_EQ((toScore[2].value - toScore[1].value) / (toScore[2].time - toScore[1].time),
                    -10);
    EXPECT_EQ(LeaderboardMath::ScoreToRank(toRank, 0), 250);
    // The same player score now ranks worse, and the top score is higher.
    EXPECT_GT(LeaderboardMath::ScoreToRank(toRank, 1000), rankBefore);
    EXPECT_GT(LeaderboardMath::RankToScore(toScore, 1), firstBefore);
}

TEST(LeaderboardOfflineRise, StepsCountOnlyAfterTheMinimumTimeAway) {
    const auto t0 = *platform::DateTime::Parse("2026-03-01T10:00:00+00:00");
    const int min = 21600, step = 3600, per = 15;
    struct Case {
        double away;
        int rise;
    } cases[] = {
        {0, 0},
        {min - 1, 0},
        {min, 0},
        {min + 2.5 * step, 2 * per},
        {min + 10 * step, 10 * per},
        {-5 * step, 0},  // the clock was put back
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeaderboardMath::OfflineRise(t0, t0.AddSeconds(c.away), min, step, per), c.rise)
            << "away " << c.away;
    EXPECT_EQ(LeaderboardMath::OfflineRise(t0, t0.AddSeconds(min + 5 * step), min, 0, per), 0);
    EXPECT_EQ(LeaderboardMath::OfflineRise(platform::DateTime::MinValue(), t0, min, step, per), 0);
}

TEST(LeaderboardRows, AClimbUnder16RanksListsEveryRankAndALongerOneTenSamples) {
    // 15 ranks: every rank from the new to the old one, two above and two below.
    std::vector<int> shortClimb{8, 9};
    for (int r = 10; r <= 25; ++r) shortClimb.push_back(r);
    shortClimb.insert(shortClimb.end(), {26, 27});
    EXPECT_EQ(LeaderboardMath::RowRanks(25, 10), shortClimb);

    // 16 ranks and more: three after the new rank, ten samples a + round(k (c - a) / 11) for
    // k = 0..9 (halves to even), and the three up to the old rank.
    EXPECT_EQ(LeaderboardMath::RowRanks(100, 50),
              (std::vector<int>{48, 49, 50, 51, 52, 50, 55, 59,  64,  68,
                                73, 77, 82, 86, 91, 98, 99, 100, 101, 102}));
    EXPECT_EQ(LeaderboardMath::RowRanks(26, 10),
              (std::vector<int>{8,  9,  10, 11, 12, 10, 11, 13, 14, 16,
                                17, 19, 20, 22, 23, 24, 25, 26, 27, 28}));
    // No climb (opened to look): the player's rank with two on either side.
    EXPECT_EQ(LeaderboardMath::RowRanks(1, 1), (std::vector<int>{-1, 0, 1, 2, 3}));
}

}  // namespace
}  // namespace lt
