/*
 * Maps a tween's progress t, normally 0 to 1, to an eased value by switching on the curve. The two
 * extra arguments change meaning by family: overshoot for the back curves, amplitude and period
 * for the elastic ones, leg count and weight for the flash ones; the rest ignore them. Back and
 * elastic results can leave the 0 to 1 range. Only the elastic and flash helpers limit t for the
 * whole curve.
 */
#include "platform/tween/easing.hpp"

#include <algorithm>
#include <cmath>

namespace lt::platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Power curves share one shape: in = t^n, out = mirror, in-out = both halves squeezed.
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
// For n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
float InOutPow(float t, int n) {
    if (t < 0.5f) return Pow(2 * t, n) / 2;
    return 1 - Pow(2 - 2 * t, n) / 2;
}

// Four parabolas that each reach 1 where they join, at t = 1/d, 2/d and 2.5/d, and again at t = 1.
// This holds because n equals d squared, so neither constant can change alone. The added terms are
// the low points between bounces: 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Phase shift that makes the elastic wave start at amplitude `a`.
float ElasticShift(float a, float p) {
    // Below 1 the arcsine of 1/a is undefined, so this uses the quarter period that a = 1 would
    // give; the callers raise the amplitude to 1 as well. The shift makes a * sin(s * 2 pi / p)
    // equal 1, so InElastic arrives at 1 and OutElastic leaves from 0.
    if (a < 1) return p / 4;
    return p / kTwoPi * std::asin(1 / a);
}

float InElastic(float t, float a, float p) {
    // The ends are pinned because the decaying wave is not exactly zero there: 2^-10 still leaves
    // about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Zero selects the default period and also avoids a division by zero below.
    if (p == 0) p = 0.3f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    float u = t - 1;
    return -(a * std::exp2(10 * u) * std::sin((u - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p == 0) p = 0.3f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p == 0) p = 0.45f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    // Stretches progress to -1..1. At u = 0 the wave is -1, so both branches give 0.5 and join
    // there.
    float u = 2 * t - 1;
    float wave = a * std::sin((u - s) * kTwoPi / p);
    if (u < 0) return -0.5f * std::exp2(10 * u) * wave;
    return 0.5f * std::exp2(-10 * u) * wave + 1;
}

// Dips below 0 before rising: s = 1.7 at t = 0.5 gives -0.0875. With s = 0 it is simply t cubed.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    // The mirror of InBack, rising above 1 before settling: s = 1.7 at t = 0.5 gives 1.0875.
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float InOutBack(float t, float s) {
    // Enlarges the overshoot for both halves; they still meet at 0.5 whatever s is.
    s *= 1.525f;
    float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    u -= 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// Flash: the value runs `count` legs, alternately from start to end and back. Within a leg the
// progress follows `leg` (linear, quad-in, quad-out or quad-in-out); a leg back is the same leg
// played backwards, so the curve is continuous. `weight` fades the legs in or out.
template <typename Leg>
float Flash(float t, float count, float weight, Leg leg) {
    // A count of about zero or less means a single leg, which also keeps the divisions by count
    // valid.
    if (count < 1e-4f) count = 1;
    t = std::clamp(t, 0.0f, 1.0f);
    float u = t * count;
    // Rounding up puts a boundary at the end of the finished leg, and the minimum of 1 covers t =
    // 0. With count 4, t = 0.6 gives u = 2.4, so leg 3 at s = 0.4. At t = 1 an even whole count is
    // back at 0, while an odd one ends on the target before weighting.
    int index = std::max(1, static_cast<int>(std::ceil(u)));  // 1-based leg
    float s = std::clamp(u - static_cast<float>(index - 1), 0.0f, 1.0f);
    float raw = (index % 2 == 1) ? leg(s) : leg(1 - s);
    weight = std::clamp(weight, -1.0f, 1.0f);
    // One factor per leg. With count 4, weight 1 gives 1, 0.75, 0.5, 0.25 and weight -1 gives
    // 0.25, 0.5, 0.75, 1. A fractional count can push the negative case above 1, hence the final
    // clamp.
    float envelope = 1;
    if (weight > 0) envelope = 1 - weight * static_cast<float>(index - 1) / count;
    if (weight < 0) envelope = 1 + weight * (count - static_cast<float>(index)) / count;
    return raw * std::clamp(envelope, 0.0f, 1.0f);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The formula alone would give about 0.001 at t = 0, so the start is pinned to 0;
            // OutExpo pins its end likewise.
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            // The floor of 0 keeps the square root valid when t goes slightly past 1.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc: {
            float u = 2 * t;
            if (u < 1) return (1 - std::sqrt(std::max(0.0f, 1 - u * u))) / 2;
            u -= 2;
            return (std::sqrt(std::max(0.0f, 1 - u * u)) + 1) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack:
            return InBack(t, overshootOrAmplitude);
        case Ease::OutBack:
            return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack:
            return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5f;
        case Ease::Flash:
            return Flash(t, overshootOrAmplitude, period, [](float s) { return s; });
        case Ease::InFlash:
            return Flash(t, overshootOrAmplitude, period, [](float s) { return InPow(s, 2); });
        case Ease::OutFlash:
            return Flash(t, overshootOrAmplitude, period, [](float s) { return OutPow(s, 2); });
        case Ease::InOutFlash:
            return Flash(t, overshootOrAmplitude, period, [](float s) { return InOutPow(s, 2); });
        // Custom has no formula here and yields plain linear progress, as does an unlisted value.
        case Ease::Unset:
        case Ease::Linear:
        case Ease::Custom:
        default:
            return t;
    }
}

std::string_view Easing::Name(Ease ease) {
    // Indexed by the enum's numeric value, so the order must match Ease and Custom must stay last;
    // the range check below relies on that.
    static constexpr std::string_view kNames[] = {
        "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
        "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
        "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
        "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
        "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
        "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
        "Custom"};
    int v = static_cast<int>(ease);
    if (v < 0 || v > static_cast<int>(Ease::Custom)) return "Unknown";
    return kNames[v];
}

}  // namespace lt::platform
