/*
 * Answers pointer casts from the flat record that UiSystem builds. Rebuild refreshes that record,
 * and Collect then tests a screen point against its elements from the topmost down, sorting hits
 * into overlay and camera-space lists. Collect reads whatever the last rebuild left, so moved
 * objects count from the next one.
 */
#include "platform/ui/ui_raycaster.hpp"

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::platform {
namespace {

// Runs the flag and box tests first and inverts the matrix last. The local test is still needed
// for rotated elements: a 100 by 100 square turned 45 degrees has bounds about 141 wide, whose
// corners lie outside it. The drawn flag is not consulted, so a mask's hidden graphic can still be
// hit.
bool HitsElement(const UiElement& e, Vec2 p) {
    Graphic* g = e.graphic.get();
    if (!g || !g->raycastTarget || !e.blocksRaycasts || e.ignoreRaycastLayer) return false;
    if (!e.screenBounds.Contains(p)) return false;
    if (e.ctx.clip && !e.ctx.clip->Contains(p)) return false;
    Vec2 local = e.ctx.toScreen.Inverse().Apply(p);
    if (!e.rect->rect().Contains(local)) return false;
    return g->IsRaycastLocationValid(local);
}

RaycastResult ElementHit(const UiElement& e, const UiUnit& unit, int depth, Vec2 p) {
    RaycastResult r;
    r.gameObject = e.graphic->gameObject();
    r.source = RaycastResult::Source::Interface;
    r.screenPosition = p;
    r.sortingLayer = unit.order.layer;
    r.sortingOrder = unit.order.order;
    r.depth = depth;
    r.camera = unit.camera;
    r.worldPosition = e.rect->TransformPoint(Vec3(e.ctx.toScreen.Inverse().Apply(p)));
    return r;
}

}  // namespace

void UiRaycaster::Rebuild() {
    UiSystem::Rebuild();
}

void UiRaycaster::Collect(Vec2 p, std::vector<RaycastResult>& overlays,
                          std::vector<InterfaceHit>& camera) {
    const auto& elements = UiSystem::Elements();
    const auto& units = UiSystem::Units();
    // Overlays lie above everything, topmost unit first; camera-space canvases sort later.
    for (auto u = units.rbegin(); u != units.rend(); ++u) {
        // Elements are stored in drawing order, so the last one lies on top; its index doubles as
        // the hit's depth.
        for (int i = static_cast<int>(u->elements.size()) - 1; i >= 0; --i) {
            const UiElement& e =
                elements[static_cast<std::size_t>(u->elements[static_cast<std::size_t>(i)])];
            if (!HitsElement(e, p)) continue;
            if (!u->camera)
                overlays.push_back(ElementHit(e, *u, i, p));
            else
                camera.push_back({u->order, i, ElementHit(e, *u, i, p)});
        }
    }
}

std::optional<bool> UiRaycaster::ScreenRectOf(const GameObject* object, Rect& out) {
    auto* rt = dynamic_cast<const RectTransform*>(object->transform());
    if (!rt || !object->GetComponentInParent<Canvas>()) return std::nullopt;
    return UiSystem::ScreenRectOf(rt, out);
}

void UiRaycaster::InstallOnce() {
    static UiRaycaster raycaster;
    // Installs again if another raycaster has taken the place since.
    if (InterfaceRaycaster::Installed() != &raycaster) InterfaceRaycaster::Install(&raycaster);
}

}  // namespace lt::platform
