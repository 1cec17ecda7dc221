/*
 * Converts between screen pixels and a rectangle's local space. LocalToScreen joins the object's
 * world transform with its canvas's screen map, and the point tests go through its inverse.
 */
#include "platform/ui/rect_transform_utility.hpp"

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::platform {

Affine2D RectTransformUtility::LocalToScreen(const RectTransform* rt) {
    if (!rt) return {};
    Canvas* canvas = rt->gameObject()->GetComponentInParent<Canvas>();
    return UiSystem::WorldToScreenFor(canvas) * rt->LocalToWorld();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt,
                                                              Vec2 screenPoint, Vec2& localPoint) {
    if (!rt) return false;
    Affine2D m = LocalToScreen(rt);
    float det = m.a * m.d - m.b * m.c;
    // A transform flattened to no area, such as by a zero scale, has no inverse; localPoint is
    // then left unchanged.
    if (det == 0) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screenPoint) {
    Vec2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rt, screenPoint, local) && rt->rect().Contains(local);
}

// The object serves only to find the canvas, and the point's z is dropped.
Vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rt, Vec3 world) {
    Canvas* canvas = rt ? rt->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    return UiSystem::WorldToScreenFor(canvas).Apply(world.xy());
}

}  // namespace lt::platform
