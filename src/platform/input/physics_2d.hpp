#pragma once
// Point queries against the world's 2D colliders (x and y only). Colliders on layers outside
// the mask are skipped; by default that is only the "Ignore Raycast" layer.
#include <cstdint>
#include <vector>

#include "platform/math.hpp"
#include "platform/render/layer_mask.hpp"

namespace lt::platform {

class Collider2D;

class Physics2D {
public:
    // The topmost collider at the point (by the sorting of what its object draws, then the
    // nearest to the camera), or nullptr.
    static Collider2D* OverlapPoint(Vec2 point,
                                    std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider at the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(
        Vec2 point, std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace lt::platform
