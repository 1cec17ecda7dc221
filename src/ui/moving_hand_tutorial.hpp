#pragma once
// One demonstrating hand of the tutorial overlay: fades in at the source, moves to the target,
// fades out and starts again, on game time, until it is destroyed.
#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class CanvasGroup;
}

namespace lt {

class MovingHandTutorial : public ZOBehaviour {
public:
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kPause = 0.5f;
    static constexpr float kMoveTime = 1.0f;

    platform::Ref<platform::CanvasGroup> root;

    void Init(platform::Vec3 sourcePos, platform::Vec3 targetPos);

private:
    platform::Coroutine Loop(platform::Vec3 sourcePos, platform::Vec3 targetPos);
};

}  // namespace lt
