/*
 * Runs a small state machine that moves an object along keyed curves. Each Advance enters the
 * first state if there is none, fires at most one trigger, moves the clock and writes the pose.
 * Curve values are applied on top of a rest pose, which Enter captures when a motion starts and
 * RestorePose puts back when a state without curves follows or the component is disabled. The
 * current state is a pointer into the controller's list, so that list must not change while a
 * state plays.
 */
#include "platform/render/animator.hpp"

#include <algorithm>
#include <array>

#include "platform/game_object.hpp"
#include "platform/render/group_alpha.hpp"
#include "platform/render/world_drawable.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorTransition* AnimatorController::TransitionFor(int trigger) const {
    for (auto& t : transitions)
        if (t.trigger == trigger) return &t;
    return nullptr;
}

// Idle has no curves, so entering it restores the rest pose. Active and Deactive both end at scale
// 1, so the return to Idle does not jump. With a rest scale of 2, Active starts at 1.2, peaks at
// 2.16 after 0.22 s and ends at 2.
std::shared_ptr<AnimatorController> AnimatorController::PopInOut() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState active;
    active.name = "Active";
    active.duration = 0.4f;
    active.next = "Idle";
    active.scale = AnimationCurve({{0, 0.6f, 0, 0}, {0.22f, 1.08f, 0, 0}, {0.4f, 1, 0, 0}});
    active.alpha = AnimationCurve::Linear(0, 0, 0.15f, 1);
    AnimatorState deactive;
    deactive.name = "Deactive";
    deactive.duration = 0.45f;
    deactive.next = "Idle";
    deactive.scale = AnimationCurve({{0, 1, 0, 0}, {0.18f, 0.82f, 0, 0}, {0.45f, 1, 0, 0}});
    deactive.alpha = AnimationCurve({{0, 1, 0, 0}, {0.18f, 0.35f, 0, 0}, {0.45f, 1, 0, 0}});
    c->states = {idle, active, deactive};
    c->transitions = {{Animator::StringToHash("Active"), "Active"},
                      {Animator::StringToHash("Deactive"), "Deactive"}};
    return c;
}

int Animator::StringToHash(std::string_view name) {
    // CRC-32 (IEEE), as a signed 32-bit value: stable across runs and platforms.
    static const std::array<std::uint32_t, 256> table = [] {
        // Entry i is the remainder of byte i after eight shifts, lowest bit first; the static
        // table is built once, on first use.
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xff] ^ (crc >> 8);
    // The text "123456789" gives 0xCBF43926, which is -873187034 as a signed value.
    return static_cast<int>(crc ^ 0xffffffffu);
}

// A trigger is held at most once, so setting it twice before an update fires it once.
void Animator::SetTrigger(int hash) {
    if (!IsTriggerSet(hash)) _triggers.push_back(hash);
}

void Animator::ResetTrigger(int hash) {
    std::erase(_triggers, hash);
}

bool Animator::IsTriggerSet(int hash) const {
    return std::find(_triggers.begin(), _triggers.end(), hash) != _triggers.end();
}

// Shows the first pose at once instead of at the next update. An unknown name leaves the current
// state running, and pending triggers are not touched.
bool Animator::Play(std::string_view name) {
    if (!runtimeAnimatorController) return false;
    const AnimatorState* s = runtimeAnimatorController->Find(std::string(name));
    if (!s) return false;
    Enter(s);
    Apply();
    return true;
}

std::string Animator::currentStateName() const {
    return _state ? _state->name : std::string();
}

// No state, or one without a length, counts as finished and gives 1, which also avoids dividing by
// zero. At 0.1 s of a 0.4 s state the result is 0.25.
float Animator::normalizedTime() const {
    if (!_state || _state->duration <= 0) return 1;
    return _time / _state->duration;
}

namespace {
bool Animates(const AnimatorState* s) {
    return s &&
           (!s->scale.empty() || !s->alpha.empty() || !s->offsetY.empty() || !s->rotation.empty());
}
}  // namespace

void Animator::Enter(const AnimatorState* state) {
    // The rest pose is taken when a motion starts from rest, so whatever the object's owner set
    // before (its place on stage, a flip) is kept; a motion that interrupts another keeps the
    // pose of the first.
    if (Animates(state) && !_restCaptured) {
        // Capturing again in the middle of a motion would compound it: an object caught at 0.6 of
        // its size would take that as its new rest scale.
        _restScale = transform()->localScale();
        _restPosition = transform()->localPosition();
        _restRotation = transform()->localRotation();
        _restCaptured = true;
    } else if (!Animates(state) && _restCaptured) {
        RestorePose();
    }
    _state = state;
    _time = 0;
}

void Animator::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float dt) {
    if (!runtimeAnimatorController) return;
    if (!_state && !runtimeAnimatorController->states.empty())
        Enter(&runtimeAnimatorController->states.front());
    // The first set trigger with a transition fires; others wait.
    for (auto it = _triggers.begin(); it != _triggers.end(); ++it)
        if (auto* t = runtimeAnimatorController->TransitionFor(*it)) {
            // A trigger whose target state does not exist is not consumed, and the search goes on
            // to the next one.
            if (const AnimatorState* target = runtimeAnimatorController->Find(t->to)) {
                // Erasing invalidates the iterator, so the loop must end here.
                _triggers.erase(it);
                Enter(target);
                dt = 0;  // the new state shows its first pose this frame
                break;
            }
        }
    if (!_state) return;
    // A negative dt counts as zero.
    _time += std::max(0.0f, dt) * speed;
    if (_state->duration > 0 && _time >= _state->duration) {
        if (_state->loop) {
            // Keeps the overrun so a loop stays in step: 1.3 s in a 0.5 s state becomes 0.3 s.
            _time = std::fmod(_time, _state->duration);
        } else if (!_state->next.empty()) {
            if (const AnimatorState* next = runtimeAnimatorController->Find(_state->next)) {
                // The overrun is dropped: a 0.4 s state reached at 0.43 s is posed at 0.4, and the
                // next one starts at 0.
                _time = _state->duration;
                Apply();  // land exactly on the last pose first
                Enter(next);
            }
        } else {
            _time = _state->duration;
        }
    }
    Apply();
}

// Writes absolute values computed from the rest pose, never from the current one, so repeated
// calls do not accumulate. States without curves have no captured pose and change nothing.
void Animator::Apply() {
    if (!_state || !_restCaptured) return;
    Transform* t = transform();
    if (!_state->scale.empty()) {
        float k = _state->scale.Evaluate(_time);
        t->SetLocalScale({_restScale.x * k, _restScale.y * k, _restScale.z});
        _touched |= 1;
    }
    if (!_state->offsetY.empty()) {
        t->SetLocalPosition(_restPosition + Vec3{0, _state->offsetY.Evaluate(_time), 0});
        _touched |= 2;
    }
    if (!_state->rotation.empty()) {
        t->SetLocalRotation(_restRotation + _state->rotation.Evaluate(_time));
        _touched |= 4;
    }
    if (_state->alpha.empty()) return;
    // The bits add up over interrupted motions, so RestorePose also undoes channels that only an
    // earlier state moved.
    _touched |= 8;
    float alpha = Clamp01(_state->alpha.Evaluate(_time));
    if (auto* group = GetComponent<GroupAlpha>()) group->alpha = alpha;
    for (auto* d : gameObject()->GetComponentsInChildren<WorldDrawable>(true))
        d->alphaMultiplier = alpha;
}

// Puts back only the channels that were moved, so changes the owner made to the others during the
// motion survive.
void Animator::RestorePose() {
    if (!_restCaptured) return;
    _restCaptured = false;
    Transform* t = transform();
    if (_touched & 1) t->SetLocalScale(_restScale);
    if (_touched & 2) t->SetLocalPosition(_restPosition);
    if (_touched & 4) t->SetLocalRotation(_restRotation);
    if (_touched & 8) {
        // Alpha has no captured value; its rest is full opacity.
        if (auto* group = GetComponent<GroupAlpha>()) group->alpha = 1;
        for (auto* d : gameObject()->GetComponentsInChildren<WorldDrawable>(true))
            d->alphaMultiplier = 1;
    }
    _touched = 0;
}

// Without the restore the object would stay frozen in mid-motion. With the state cleared, the next
// Advance starts again from the first state.
void Animator::OnDisable() {
    RestorePose();
    _state = nullptr;
    _triggers.clear();
}

}  // namespace lt::platform
