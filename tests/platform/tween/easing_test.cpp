// Easing curves at known points. Rows are keyed by the authored easing number, so a curve in the
// wrong place of the numbering fails here too. Expected values are written out from the textbook
// equations, not taken from the library.
#include "platform/tween/easing.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lt::platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kS = 1.70158;           // back overshoot; default elastic amplitude
constexpr double kS2 = 1.70158 * 1.525;  // in-out back overshoot

// Elastic per the classic definition with amplitude a and period p (both defaults of the common
// tweening library: a = 1.70158, p = 0.3, or 0.45 in-out).
double ElasticIn(double t, double a, double p) {
    double s = a < 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / std::max(a, 1.0));
    a = std::max(a, 1.0);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}
double ElasticOut(double t, double a, double p) {
    double s = a < 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / std::max(a, 1.0));
    a = std::max(a, 1.0);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double ElasticInOutFirstHalf(double t, double a, double p) {
    double s = p / (2 * kPi) * std::asin(1 / a);
    t = 2 * t - 1;
    return -0.5 * a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}

// Flash legs with the default count of 1.70158: at t = 0.25 the first leg is 0.425 done, at 0.5
// it is 0.851 done, at 1 the second leg (back) has covered 0.70158, leaving 0.29842 of it.
constexpr double kLeg25 = 0.25 * kS;
constexpr double kLeg50 = 0.5 * kS;
constexpr double kLegEnd = 1 - (kS - 1);

struct EaseRow {
    int authoredValue;
    double at0, at25, at50, at100;
};

const EaseRow kRows[] = {
    {1, 0, 0.25, 0.5, 1},                                                       // Linear
    {2, 0, 1 - std::cos(kPi / 8), 1 - std::cos(kPi / 4), 1},                    // InSine
    {3, 0, std::sin(kPi / 8), std::sin(kPi / 4), 1},                            // OutSine
    {4, 0, (1 - std::cos(kPi / 4)) / 2, 0.5, 1},                                // InOutSine
    {5, 0, 0.0625, 0.25, 1},                                                    // InQuad
    {6, 0, 0.4375, 0.75, 1},                                                    // OutQuad
    {7, 0, 0.125, 0.5, 1},                                                      // InOutQuad
    {8, 0, 1.0 / 64, 0.125, 1},                                                 // InCubic
    {9, 0, 1 - 0.421875, 0.875, 1},                                             // OutCubic
    {10, 0, 4.0 / 64, 0.5, 1},                                                  // InOutCubic
    {11, 0, 1.0 / 256, 1.0 / 16, 1},                                            // InQuart
    {12, 0, 1 - 81.0 / 256, 15.0 / 16, 1},                                      // OutQuart
    {13, 0, 8.0 / 256, 0.5, 1},                                                 // InOutQuart
    {14, 0, 1.0 / 1024, 1.0 / 32, 1},                                           // InQuint
    {15, 0, 1 - 243.0 / 1024, 31.0 / 32, 1},                                    // OutQuint
    {16, 0, 16.0 / 1024, 0.5, 1},                                               // InOutQuint
    {17, 0, std::pow(2, -7.5), std::pow(2, -5), 1},                             // InExpo
    {18, 0, 1 - std::pow(2, -2.5), 1 - std::pow(2, -5), 1},                     // OutExpo
    {19, 0, std::pow(2, -5) / 2, 0.5, 1},                                       // InOutExpo
    {20, 0, 1 - std::sqrt(15.0 / 16), 1 - std::sqrt(0.75), 1},                  // InCirc
    {21, 0, std::sqrt(7.0 / 16), std::sqrt(0.75), 1},                           // OutCirc
    {22, 0, (1 - std::sqrt(0.75)) / 2, 0.5, 1},                                 // InOutCirc
    {23, 0, ElasticIn(0.25, kS, 0.3), ElasticIn(0.5, kS, 0.3), 1},              // InElastic
    {24, 0, ElasticOut(0.25, kS, 0.3), ElasticOut(0.5, kS, 0.3), 1},            // OutElastic
    {25, 0, ElasticInOutFirstHalf(0.25, kS, 0.45), 0.5, 1},                     // InOutElastic
    {26, 0, 0.0625 * ((kS + 1) * 0.25 - kS), 0.25 * ((kS + 1) * 0.5 - kS), 1},  // InBack
    {27, 0, 1 + (kS + 1) * -0.421875 + kS * 0.5625, 1 + (kS + 1) * -0.125 + kS * 0.25,
     1},                                                        // OutBack
    {28, 0, 0.25 * ((kS2 + 1) * 0.5 - kS2) / 2, 0.5, 1},        // InOutBack
    {29, 0, 1 - 0.97265625, 1 - 0.765625, 1},                   // InBounce
    {30, 0, 7.5625 / 16, 0.765625, 1},                          // OutBounce
    {31, 0, (1 - 0.765625) / 2, 0.5, 1},                        // InOutBounce
    {32, 0, kLeg25, kLeg50, kLegEnd},                           // Flash
    {33, 0, kLeg25* kLeg25, kLeg50* kLeg50, kLegEnd* kLegEnd},  // InFlash
    {34, 0, 1 - (1 - kLeg25) * (1 - kLeg25), 1 - (1 - kLeg50) * (1 - kLeg50),
     1 - (1 - kLegEnd) * (1 - kLegEnd)},  // OutFlash
    {35, 0, 2 * kLeg25* kLeg25, 1 - 2 * (1 - kLeg50) * (1 - kLeg50),
     2 * kLegEnd* kLegEnd},  // InOutFlash
};

TEST(EasingTest, EveryAuthoredEasingAtKnownPoints) {
    for (const EaseRow& row : kRows) {
        Ease ease = static_cast<Ease>(row.authoredValue);
        SCOPED_TRACE(std::string(Easing::Name(ease)) + " (" + std::to_string(row.authoredValue) +
                     ")");
        EXPECT_NEAR(Easing::Evaluate(ease, 0), row.at0, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.25f), row.at25, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), row.at50, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), row.at100, 1e-5);
    }
}

TEST(EasingTest, ClassicElasticHitsItsKnownValues) {
    // Amplitude 1, period 0.3: the phase shift is p/4, so at t = 0.25 the sine is at 7π/6
    // (-1/2) and at t = 0.5 at 17π/6 (+1/2).
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 1, 0.3f), 1 - std::pow(2, -2.5) / 2,
                1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1, 0.3f), 1 + std::pow(2, -5) / 2, 1e-5);
    // In is Out mirrored: In(t) = 1 - Out(1 - t).
    EXPECT_NEAR(Easing::Evaluate(Ease::InElastic, 0.75f, 1, 0.3f), std::pow(2, -2.5) / 2, 1e-5);
    // An amplitude below 1 counts as 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 0.2f, 0.3f),
                Easing::Evaluate(Ease::OutElastic, 0.25f, 1, 0.3f), 1e-6);
}

TEST(EasingTest, BackOvershootIsTheGivenParameter) {
    // With overshoot 0 the back curve is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0), 0.125, 1e-6);
    // OutBack peaks above 1 on the way with the default overshoot.
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
}

struct FlashRow {
    Ease ease;
    float count, period, t;
    double expected;
};

TEST(EasingTest, FlashRunsTheGivenNumberOfLegsWithTheirWeights) {
    const FlashRow rows[] = {
        // Four legs: up, down, up, down; each a quarter of the time.
        {Ease::Flash, 4, 0, 0.125f, 0.5},
        {Ease::Flash, 4, 0, 0.25f, 1},
        {Ease::Flash, 4, 0, 0.375f, 0.5},
        {Ease::Flash, 4, 0, 0.5f, 0},
        {Ease::Flash, 4, 0, 1, 0},  // an even count ends where it started
        {Ease::Flash, 3, 0, 1, 1},  // an odd count ends at the end value
        // Leg back of InFlash is the leg out played backwards: (1 - s)^2.
        {Ease::InFlash, 2, 0, 0.75f, 0.25},
        {Ease::OutFlash, 2, 0, 0.75f, 0.75},
        {Ease::InOutFlash, 2, 0, 0.625f, 1 - 2 * 0.0625},
        // Weight 1: leg k of n reaches 1 - (k - 1) / n; weight -1: 1 - (n - k) / n.
        {Ease::Flash, 4, 1, 0.625f, 0.5 * (1 - 2.0 / 4)},
        {Ease::Flash, 4, -1, 0.625f, 0.5 * (1 - 1.0 / 4)},
        {Ease::Flash, 4, 0.5f, 0.625f, 0.5 * (1 - 0.5 * 2.0 / 4)},
    };
    for (const FlashRow& row : rows) {
        SCOPED_TRACE(std::string(Easing::Name(row.ease)) + " count " + std::to_string(row.count) +
                     " period " + std::to_string(row.period) + " t " + std::to_string(row.t));
        EXPECT_NEAR(Easing::Evaluate(row.ease, row.t, row.count, row.period), row.expected, 1e-5);
    }
}

TEST(EasingTest, CurvesAreContinuousWhereTheirPiecesMeet) {
    // Piecewise curves (in-out halves, bounce arcs, flash legs) must not jump at the seams.
    for (int value = 1; value <= 35; ++value) {
        Ease ease = static_cast<Ease>(value);
        SCOPED_TRACE(Easing::Name(ease));
        // Four flashes for the flash family, the defaults for everything else.
        float parameter = value >= static_cast<int>(Ease::Flash) ? 4 : Easing::kDefaultOvershoot;
        float largestStep = 0;
        float previous = Easing::Evaluate(ease, 0, parameter, 0);
        for (int i = 1; i <= 2000; ++i) {
            float v = Easing::Evaluate(ease, i / 2000.0f, parameter, 0);
            largestStep = std::max(largestStep, std::fabs(v - previous));
            previous = v;
        }
        // The steepest curves (expo, elastic) move at most ~0.04 per 1/2000 of time.
        EXPECT_LT(largestStep, 0.05f);
    }
}

}  // namespace
}  // namespace lt::platform
