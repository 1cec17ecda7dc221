#pragma once
// Anything drawn in the world through a camera: sprites, and meshes such as skeletons. A
// drawable has a sorting layer and an order in it and appends its triangles to the frame's
// draw list; the frame sorts all drawables (and camera-space canvases) together.
//
// A renderer written elsewhere (the skeleton renderer) derives from it and implements Draw().
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/render/render_order.hpp"

namespace lt::platform {

class DrawList;

class WorldDrawable : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
    // Multiplies the drawable's alpha; the Animator's enter and leave motions drive it.
    float alphaMultiplier = 1;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // Appends triangles: world x/y go through `worldToScreen` into screen pixels (origin lower
    // left). `clip` is the camera's viewport in screen pixels.
    virtual void Draw(DrawList& list, const Affine2D& worldToScreen,
                      const std::optional<Rect>& clip) = 0;
    // Axis-aligned world bounds for culling; false when unknown (always drawn).
    virtual bool WorldBounds(Rect& out) const { return false; }

    // Where this drawable sorts (its sorting group included).
    RenderOrder SortOrder(float distance) const;

    WorldDrawable();
    ~WorldDrawable() override;

    // Every drawable in creation order (inactive ones included: check isActiveAndEnabled).
    static const std::vector<WorldDrawable*>& All();
};

}  // namespace lt::platform
