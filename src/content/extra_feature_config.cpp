/*
 * Fits a line through the two largest ranks of a curve and solves it for the rank where the score
 * reaches zero.
 */
#include "content/extra_feature_config.hpp"

#include <algorithm>

namespace lt {

float ExtraFeatureConfig::GetMaxRankAtZeroScore(int scoreOffset) const {
    // Solves a * rank + b + scoreOffset = 0: a = -2, b = 100 and offset 20 give rank 60.
    return (-b - static_cast<float>(scoreOffset)) / a;
}

bool ExtraFeatureConfig::LineThroughLargestRanks(const platform::AnimationCurve& curve, float& a,
                                                 float& b) {
    std::vector<platform::CurveKey> keys = curve.keys();
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& x, const auto& y) { return x.time > y.time; });
    // On failure a and b keep the caller's values; equal ranks would divide by zero below.
    if (keys.size() < 2 || keys[0].time == keys[1].time) return false;
    a = (keys[1].value - keys[0].value) / (keys[1].time - keys[0].time);
    b = keys[0].value - keys[0].time * a;
    return true;
}

}  // namespace lt
