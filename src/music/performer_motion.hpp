#pragma once
// The performer's enter and leave motions in its own skeleton: when the performer's animator
// enters its "Active" or "Deactive" state (the triggers fired as a track is set or cleared), the
// skeleton animation of the same name plays once on a track above the one the performer animation
// drives, added to whatever pose that holds (a dressed drummer jumps with its sticks), and goes
// away when it ends.
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class Animator;
class SkeletonAnimation;
}  // namespace platform

class PerformerMotion : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    std::vector<std::string> motions{"Active", "Deactive"};
    int track = 1;  // track 0 belongs to the performer animation

protected:
    void Update() override;

private:
    std::string _state;
    float _stateTime = 0;
};

}  // namespace lt
