#pragma once
// Draws a sprite in the world at its pivot, one world unit per `pixelsPerUnit` sprite pixels,
// tinted by `color`. Sliced mode stretches a nine-slice sprite to `size` (world units).
#include "platform/render/sprite.hpp"
#include "platform/render/world_drawable.hpp"

namespace lt::platform {

class SpriteRenderer : public WorldDrawable {
public:
    enum class DrawMode { Simple, Sliced };

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};  // Sliced only

    void Draw(DrawList& list, const Affine2D& worldToScreen,
              const std::optional<Rect>& clip) override;
    bool WorldBounds(Rect& out) const override;

    // The sprite's rectangle in the object's local space.
    Rect LocalRect() const;
};

}  // namespace lt::platform
