/*
 * Routes Custom to the curve overload of SetEase; for other types the curve is ignored.
 */
#include "ui/easing_type.hpp"

namespace lt {

platform::Tween ApplyEasing(const platform::Tween& tween, EasingType type,
                            const platform::AnimationCurve& curve) {
    if (type == EasingType::Custom) return tween.SetEase(curve);
    return tween.SetEase(type);
}

}  // namespace lt
