#pragma once
// The easing choice stored in authored animation settings. 1..35 are the standard curves and
// convert to the tween library's Ease by value; Custom eases with the setting's own curve.
#include "platform/animation_curve.hpp"
#include "platform/tween/tween.hpp"

namespace lt {

enum class EasingType {
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    Custom = 36,
};

// The default of every authored easing curve: 3t^2 - 2t^3 from (0, 0) to (1, 1).
inline platform::AnimationCurve DefaultEasingCurve() {
    return platform::AnimationCurve::EaseInOut();
}

// Eases `tween` with `type`, or with `curve` when the type is Custom.
platform::Tween ApplyEasing(const platform::Tween& tween, EasingType type,
                            const platform::AnimationCurve& curve);

}  // namespace lt
