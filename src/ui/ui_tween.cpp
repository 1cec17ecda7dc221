/*
 * Builds the interface's tweens from a getter and a setter lambda, through which the tween manager
 * reads the current value and writes the new ones. The lambdas hold a raw pointer, so Tag adds the
 * object's life token, which ends the tween together with the object; without it a running tween
 * could write through a dangling pointer. A null target gives an empty tween, and LocalMoveBy
 * chains on that result without a test of its own.
 */
#include "ui/ui_tween.hpp"

#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"

namespace lt {

using platform::Transform;
using platform::TweenManager;
using platform::Vec3;

namespace {

// The target is the pointer callers will kill by, so it is taken as the caller's own type.
template <typename T>
platform::Tween Tag(const platform::Tween& tween, T* object) {
    // The address depends on the static type: with several bases, a pointer to one base can differ
    // from a pointer to the whole object. Killing by the same pointer type that was passed in
    // therefore matches.
    return tween.SetTarget(static_cast<const void*>(object), object->LifeToken());
}

}  // namespace

platform::Tween UiTween::LocalMove(Transform* t, Vec3 to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localPosition(); },
                                [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration),
               t);
}

platform::Tween UiTween::LocalMoveX(Transform* t, float to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localPosition().x; },
                                [t](float x) {
                                    // y and z are read afresh at every step, not captured at the
                                    // start, so a LocalMoveY on the same transform can run
                                    // alongside without either undoing the other.
                                    Vec3 p = t->localPosition();
                                    t->SetLocalPosition({x, p.y, p.z});
                                },
                                to, duration),
               t);
}

platform::Tween UiTween::LocalMoveY(Transform* t, float to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localPosition().y; },
                                [t](float y) {
                                    Vec3 p = t->localPosition();
                                    t->SetLocalPosition({p.x, y, p.z});
                                },
                                to, duration),
               t);
}

platform::Tween UiTween::LocalMoveBy(Transform* t, Vec3 offset, float duration) {
    // The offset goes in as the end value and SetRelative makes it count from the start: from x =
    // 10, an offset of 5 ends at 15.
    return LocalMove(t, offset, duration).SetRelative(true);
}

platform::Tween UiTween::Move(Transform* t, Vec3 worldTo, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); },
                                worldTo, duration),
               t);
}

platform::Tween UiTween::Scale(Transform* t, Vec3 to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localScale(); },
                                [t](Vec3 v) { t->SetLocalScale(v); }, to, duration),
               t);
}

platform::Tween UiTween::ScaleX(Transform* t, float to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localScale().x; },
                                [t](float x) {
                                    Vec3 s = t->localScale();
                                    t->SetLocalScale({x, s.y, s.z});
                                },
                                to, duration),
               t);
}

platform::Tween UiTween::ScaleY(Transform* t, float to, float duration) {
    if (!t) return {};
    return Tag(TweenManager::To([t] { return t->localScale().y; },
                                [t](float y) {
                                    Vec3 s = t->localScale();
                                    t->SetLocalScale({s.x, y, s.z});
                                },
                                to, duration),
               t);
}

// The target is the group, so killing by its transform leaves the fade running.
platform::Tween UiTween::Fade(platform::CanvasGroup* group, float to, float duration) {
    if (!group) return {};
    return Tag(TweenManager::To([group] { return group->alpha; },
                                [group](float a) { group->alpha = a; }, to, duration),
               group);
}

}  // namespace lt
