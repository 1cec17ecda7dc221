/*
 * Checks how the line score = a * rank + b is derived from a curve's two keys of largest rank, how
 * an offset moves its zero, and that a failed derivation leaves its outputs alone.
 */
#include "content/extra_feature_config.hpp"

#include <gtest/gtest.h>

namespace lt {
namespace {

using platform::AnimationCurve;
using platform::CurveKey;

// Stores the curve and lets the derivation write a and b straight into the config.
ExtraFeatureConfig WithLine(const AnimationCurve& curve) {
    ExtraFeatureConfig c;
    c.rankToScoreCurve = curve;
    EXPECT_TRUE(ExtraFeatureConfig::LineThroughLargestRanks(curve, c.a, c.b));
    return c;
}

TEST(ExtraFeatureConfig, LineUsesTheTwoKeysOfLargestRank) {
    // Keys deliberately out of order: the rule sorts by rank, not by position.
    AnimationCurve curve({{100, 1000}, {1, 10000}, {200, 0}});
    ExtraFeatureConfig c = WithLine(curve);
    EXPECT_FLOAT_EQ(c.a, -10.f);
    EXPECT_FLOAT_EQ(c.b, 2000.f);
}

TEST(ExtraFeatureConfig, MaxRankAtZeroScoreMovesDownWithTheOffset) {
    ExtraFeatureConfig c = WithLine(AnimationCurve({{1, 10000}, {100, 1000}, {200, 0}}));
    struct Case {
        int offset;
        float rank;
    };
    // The expected ranks solve -10 * rank + 2000 + offset = 0, so 500 gives 2500 / 10 = 250.
    for (Case k : {Case{0, 200.f}, Case{500, 250.f}, Case{1000, 300.f}, Case{-200, 180.f}})
        EXPECT_FLOAT_EQ(c.GetMaxRankAtZeroScore(k.offset), k.rank) << "offset " << k.offset;
}

TEST(ExtraFeatureConfig, LineNeedsTwoDistinctRanks) {
    // Recognisable start values show that a failed call writes neither output.
    float a = 7, b = 9;
    EXPECT_FALSE(ExtraFeatureConfig::LineThroughLargestRanks(AnimationCurve({{5, 10}}), a, b));
    EXPECT_FALSE(ExtraFeatureConfig::LineThroughLargestRanks(AnimationCurve(), a, b));
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 9);
}

}  // namespace
}  // namespace lt
