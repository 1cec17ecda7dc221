#pragma once
// Easing curves for tweens. The numbering is the one authored settings store (1 = Linear ...
// 35 = InOutFlash; the game names this list `EasingType`), so keep every name and value as it is;
// 36 (`Custom`) means the tween eases with its own authored curve instead.
#include <string_view>

namespace lt::platform {

enum class Ease : int {
    Unset = 0,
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

class Easing {
public:
    // The easing of a tween that chose none.
    static constexpr Ease kDefault = Ease::OutQuad;
    // Overshoot of the back family and amplitude of the elastic family when none is given; the
    // flash family reads the same parameter as its number of flashes.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased progress for progress t in [0, 1]; 0 at t = 0 and (except for the flash family and an
    // even or fractional number of flashes) 1 at t = 1. Back and elastic leave [0, 1] on the way.
    //   overshootOrAmplitude: back overshoot; elastic amplitude (below 1 counts as 1); flash
    //     count (each flash is one leg, from the start value to the end value or back).
    //   period: elastic period (0 = 0.3, or 0.45 for InOutElastic); for the flash family a
    //     weight in [-1, 1]: 0 keeps every flash full, > 0 makes later flashes weaker, < 0 makes
    //     earlier flashes weaker.
    // Unset, Custom and unknown values ease linearly (Custom curves are evaluated by the tween).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0);

    static bool IsValid(int value) { return value >= 1 && value <= static_cast<int>(Ease::Custom); }
    static std::string_view Name(Ease ease);
};

}  // namespace lt::platform
