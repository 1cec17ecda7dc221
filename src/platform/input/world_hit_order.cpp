/*
 * Gives a collider a drawing order, so that overlapping hits can be ranked by how their objects
 * are drawn.
 */
#include "platform/input/world_hit_order.hpp"

#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sorting_layer.hpp"
#include "platform/render/world_drawable.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

RenderOrder WorldHitOrder::Of(const Collider2D* collider) {
    GameObject* go = collider->gameObject();
    Camera* cam = Camera::main();
    // Depth is the z difference alone, and 0 without a main camera.
    float distance = cam ? go->transform()->position().z - cam->transform()->position().z : 0;
    // A drawable on the object or below it decides alone; the outermost sorting group, or else the
    // default layer, serves only objects without one.
    if (auto* d = go->GetComponentInChildren<WorldDrawable>()) return d->SortOrder(distance);
    RenderOrder o;
    if (auto* g = SortingGroup::Outermost(go)) {
        o.layer = SortingLayer::GetLayerValueFromID(g->sortingLayerID);
        o.order = g->sortingOrder;
    } else {
        o.layer = SortingLayer::GetLayerValueFromID(SortingLayer::kDefaultId);
    }
    o.distance = distance;
    o.serial = collider->GetInstanceID();
    return o;
}

}  // namespace lt::platform
