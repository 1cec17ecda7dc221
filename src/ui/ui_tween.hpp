#pragma once
// Tweens of the values the interface animates: local position, local scale (whole or one axis)
// and canvas-group alpha. Each tween is tagged with the object it moves (the transform or the
// group), so KillByTarget(transform) stops them, and dies with that object.
#include "platform/math.hpp"
#include "platform/tween/tween.hpp"

namespace lt::platform {
class Transform;
class CanvasGroup;
}  // namespace lt::platform

namespace lt {

class UiTween {
public:
    static platform::Tween LocalMove(platform::Transform* t, platform::Vec3 to, float duration);
    static platform::Tween LocalMoveX(platform::Transform* t, float to, float duration);
    static platform::Tween LocalMoveY(platform::Transform* t, float to, float duration);
    // Moves by `offset` from wherever the transform is when the tween starts.
    static platform::Tween LocalMoveBy(platform::Transform* t, platform::Vec3 offset,
                                       float duration);
    static platform::Tween Move(platform::Transform* t, platform::Vec3 worldTo, float duration);
    static platform::Tween Scale(platform::Transform* t, platform::Vec3 to, float duration);
    static platform::Tween ScaleX(platform::Transform* t, float to, float duration);
    static platform::Tween ScaleY(platform::Transform* t, float to, float duration);
    static platform::Tween Fade(platform::CanvasGroup* group, float to, float duration);
};

}  // namespace lt
