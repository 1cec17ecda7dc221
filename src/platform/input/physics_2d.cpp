/*
 * Answers point queries by testing every listed collider and sorting the hits by WorldHitOrder.
 */
#include "platform/input/physics_2d.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/input/world_hit_order.hpp"

namespace lt::platform {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : Collider2D::All()) {
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        int layer = c->gameObject()->layer;
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // more than 31 is undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        if (c->OverlapPoint(point)) hits.push_back(c);
    }
    // The swapped operands sort in descending order, topmost first; equal hits keep their listed
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return WorldHitOrder::Of(b) < WorldHitOrder::Of(a);
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace lt::platform
