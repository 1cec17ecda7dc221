/*
 * Evaluates a curve over keys kept in rising time order with no two at the same time. Bulk edits
 * sort and drop duplicates, single edits insert where a binary search points, and evaluation
 * relies on both to find its segment and to divide by a time span above zero.
 */
#include "platform/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace lt::platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With t0 equal to t1 there is no slope to compute; SetKeys then drops the second key and the
    // curve is a constant v0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<CurveKey> keys) {
    // Stable, so among equal times the first key given stays in front and is the one that unique
    // keeps.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const CurveKey& a, const CurveKey& b) { return a.time == b.time; }),
               keys.end());
    _keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // First key strictly after `time`; the segment is [right - 1, right].
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& k0 = *(right - 1);
    const CurveKey& k1 = *right;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights; dt turns slopes per unit of time into slopes over s. At s = 0.5 they are
    // 0.5, 0.125, 0.5 and -0.125, so flat tangents from 0 to 1 give 0.5.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::IndexOfTime(float time, int ignoreIndex) const {
    for (int i = 0; i < length(); ++i)
        if (i != ignoreIndex && _keys[static_cast<size_t>(i)].time == time) return i;
    return -1;
}

int AnimationCurve::AddKey(CurveKey key) {
    if (IndexOfTime(key.time, -1) >= 0) return -1;
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    int index = static_cast<int>(at - _keys.begin());
    _keys.insert(at, key);
    return index;
}

int AnimationCurve::MoveKey(int index, CurveKey key) {
    if (index < 0 || index >= length()) return -1;
    if (IndexOfTime(key.time, index) >= 0) key.time = _keys[static_cast<size_t>(index)].time;
    // Erased before the search, so the new index does not count the old key: with times 0, 1, 2,
    // moving key 0 to 1.5 returns 1.
    _keys.erase(_keys.begin() + index);
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    int newIndex = static_cast<int>(at - _keys.begin());
    _keys.insert(at, key);
    return newIndex;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    _keys.erase(_keys.begin() + index);
}

}  // namespace lt::platform
