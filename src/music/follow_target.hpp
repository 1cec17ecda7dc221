#pragma once
// Keeps this object on another object's world position, every frame (after the frame's
// movement, so it never lags a frame behind).
#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class Transform;
}

class FollowTarget : public platform::Component {
public:
    platform::Ref<platform::Transform> target;

    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace lt
