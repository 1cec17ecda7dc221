#include "platform/animation_curve.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace lt::platform {
namespace {

TEST(AnimationCurveTest, DefaultEaseInOutIsTheSmoothStep) {
    AnimationCurve curve = AnimationCurve::EaseInOut();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6) << "t=" << t;
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
    // Slopes of 1 at both ends of (0,0)-(1,1) make the Hermite segment the straight line.
    AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-6);
    // A steep start overshoots the straight line early on.
    AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 0, 0}});
    EXPECT_GT(steep.Evaluate(0.2f), 0.4f);
    // Scaled time: a segment twice as long with the same slope is still a line.
    AnimationCurve wide({{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}});
    EXPECT_NEAR(wide.Evaluate(1.5f), 0.75f, 1e-6);
}

TEST(AnimationCurveTest, LinearTangentsGiveStraightLinesBetweenKeys) {
    // The tangents a "make linear" tool writes: slope to the previous / next key, 0 at the ends.
    AnimationCurve curve({{0, 0, 0, 2}, {1, 2, 2, -1}, {3, 0, -1, 0}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 1, 1e-6);
    EXPECT_NEAR(curve.Evaluate(2), 1, 1e-6);
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f, 1e-6);
    // Outside the keys the end values hold.
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(10), 0);
}

TEST(AnimationCurveTest, EdgeShapes) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(0), 7);
    // An infinite tangent is a step holding the left key.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}, {1, 99, 0, 0}});
    ASSERT_EQ(curve.length(), 2);  // the second key at time 1 was dropped
    EXPECT_EQ(curve[1].value, 10);

    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);  // same time: not added
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 5);

    // Moving a key past another re-sorts; moving onto an occupied time keeps the old time.
    EXPECT_EQ(curve.MoveKey(0, {2, 20, 0, 0}), 2);
    EXPECT_EQ(curve[2].time, 2);
    int kept = curve.MoveKey(2, {1, 21, 0, 0});
    EXPECT_EQ(curve[kept].time, 2);
    EXPECT_EQ(curve[kept].value, 21);
    EXPECT_EQ(curve.MoveKey(7, {0, 0, 0, 0}), -1);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.StartTime(), 1);
}

}  // namespace
}  // namespace lt::platform
