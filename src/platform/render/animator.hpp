#pragma once
// Plays an AnimatorController on its object: triggers by hash switch states, the current
// state's curves move the object's scale, alpha, offset and rotation.
//
//   static const int Active = Animator::StringToHash("Active");
//   animator->SetTrigger(Active);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/render/animator_controller.hpp"

namespace lt::platform {

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    float speed = 1;
    bool unscaledTime = false;

    static int StringToHash(std::string_view name);

    // A trigger stays set until a transition uses it (at the next update).
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(int hash) const;
    // Jumps to a state by name; false when there is none.
    bool Play(std::string_view state);

    std::string currentStateName() const;
    // Seconds into the current state / its fraction (0..1 for non-looping states).
    float stateTime() const { return _time; }
    float normalizedTime() const;

    // Advances by dt seconds (the frame loop calls it through Update).
    void Advance(float dt);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Enter(const AnimatorState* state);
    void Apply();
    void RestorePose();
    const AnimatorState* _state = nullptr;
    float _time = 0;
    std::vector<int> _triggers;
    Vec3 _restScale = Vec3::One();
    Vec3 _restPosition;
    float _restRotation = 0;
    bool _restCaptured = false;
    int _touched = 0;  // channels moved since the rest pose was taken
};

}  // namespace lt::platform
