#pragma once
// An authored keyed curve: keys with time, value and in/out tangents, evaluated piecewise as cubic
// Hermite segments. Used for custom easings and for data curves (scores, spawn rates) that tools
// make linear by rewriting the tangents.
#include <cstddef>
#include <vector>

namespace lt::platform {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key (value per unit of time)
    float outTangent = 0;  // slope leaving the key
    constexpr bool operator==(const CurveKey&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of two keys with the same time the first one is kept.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // S-curve from (t0, v0) to (t1, v1) with flat tangents at both ends; over (0,0)-(1,1) it is
    // 3t^2 - 2t^3, the default shape of authored easing curves.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut() { return EaseInOut(0, 0, 1, 1); }

    // Before the first key and after the last one the curve holds the end key's value; an empty
    // curve evaluates to 0. An infinite tangent on either side of a segment makes it a step that
    // holds the left key's value.
    float Evaluate(float time) const;

    // Adds a key in time order and returns its index; returns -1 (and adds nothing) when a key
    // with the same time already exists.
    int AddKey(CurveKey key);
    int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0, 0}); }
    // Replaces the key at index and keeps the keys sorted; returns the key's new index. When
    // another key already sits at the new time, the key keeps its old time. Out of range: -1.
    int MoveKey(int index, CurveKey key);
    void RemoveKey(int index);
    void SetKeys(std::vector<CurveKey> keys);
    void Clear() { _keys.clear(); }

    const std::vector<CurveKey>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    const CurveKey& operator[](int index) const { return _keys[static_cast<std::size_t>(index)]; }
    bool empty() const { return _keys.empty(); }
    // Time of the first and last key (0 when empty).
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    int IndexOfTime(float time, int ignoreIndex) const;
    std::vector<CurveKey> _keys;
};

}  // namespace lt::platform
