/*
 * Finds where an object sits on screen and whether a pointer there would reach it. ScreenRectOf
 * asks the interface first, then falls back to the collider, the drawable and finally the bare
 * position, all through the main camera. Reaches uses the event system's own cast, so its answer
 * follows the order real pointer events use.
 */
#include "platform/input/pointer_target.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/interface_raycaster.hpp"
#include "platform/object_path.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/world_drawable.hpp"
#include "platform/transform.hpp"

namespace lt::platform {
namespace {

// Minimum and absolute difference keep the size positive if the projection swaps the corners: x
// values 300 and 100 give left 100, width 200.
Rect WorldRectToScreen(const Rect& world, const Camera* cam) {
    Vec3 a = cam->WorldToScreenPoint({world.xMin(), world.yMin(), 0});
    Vec3 b = cam->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Messages count y from the top, unlike the input: on a 1080-pixel-high screen, y 1000 prints as
// 80.
std::string Where(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x,
                  static_cast<double>(Screen::height()) - p.y);
    return buf;
}

}  // namespace

bool PointerTarget::ScreenRectOf(const GameObject* object, Rect& out) {
    if (!object) return false;
    if (auto* ui = InterfaceRaycaster::Installed())
        if (auto placed = ui->ScreenRectOf(object, out)) return *placed;
    Camera* cam = Camera::main();
    if (!cam) return false;
    if (auto* c = object->GetComponent<Collider2D>()) {
        out = WorldRectToScreen(c->bounds(), cam);
        return true;
    }
    Rect bounds;
    if (auto* d = object->GetComponentInChildren<WorldDrawable>(); d && d->WorldBounds(bounds)) {
        out = WorldRectToScreen(bounds, cam);
        return true;
    }
    // With neither collider nor drawable, the rectangle has zero size, and its centre is the
    // object's own position.
    Vec3 p = cam->WorldToScreenPoint(object->transform()->position());
    out = {p.x, p.y, 0, 0};
    return true;
}

bool PointerTarget::ScreenPointOf(const GameObject* object, Vec2& out) {
    Rect r;
    if (!ScreenRectOf(object, r)) return false;
    out = r.center();
    return true;
}

bool PointerTarget::Reaches(GameObject* object, Vec2 point, std::string& error) {
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(Screen::width()) ||
        point.y > static_cast<float>(Screen::height())) {
        error = "it is off screen at " + Where(point);
        return false;
    }
    std::vector<RaycastResult> hits;
    EventSystem::current()->InvalidateLayout();
    EventSystem::current()->RaycastAll(point, hits);
    if (hits.empty()) {
        error = "nothing at " + Where(point) + " takes the pointer";
        return false;
    }
    GameObject* top = hits.front().gameObject.get();
    Transform* t = object->transform();
    Transform* h = top ? top->transform() : nullptr;
    // Checked in both directions, so a hit on a button's label counts for the button and a hit on
    // a parent counts for its child; a sibling on top does not.
    if (h && (h->IsChildOf(t) || t->IsChildOf(h))) return true;
    error = "it is covered by " + ObjectPath::PathOf(top) + " at " + Where(point);
    return false;
}

}  // namespace lt::platform
