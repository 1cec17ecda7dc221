/*
 * Copies position only; without a target the object stays put.
 */
#include "music/follow_target.hpp"

#include "platform/transform.hpp"

namespace lt {

void FollowTarget::Follow() {
    if (target) transform()->SetPosition(target->position());
}

}  // namespace lt
