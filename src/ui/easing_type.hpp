#pragma once
// The easing choice stored in authored animation settings: 1..35 are the standard curves, Custom
// eases with the setting's own curve.
#include "platform/animation_curve.hpp"
#include "platform/tween/tween.hpp"

namespace lt {

// Authored settings store the tween library's own numbering, so they name its easings directly.
using EasingType = platform::Ease;

// The default of every authored easing curve: 3t^2 - 2t^3 from (0, 0) to (1, 1).
inline platform::AnimationCurve DefaultEasingCurve() {
    return platform::AnimationCurve::EaseInOut();
}

// Eases `tween` with `type`, or with `curve` when the type is Custom.
platform::Tween ApplyEasing(const platform::Tween& tween, EasingType type,
                            const platform::AnimationCurve& curve);

}  // namespace lt
