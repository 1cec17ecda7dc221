/*
 * Turns a sprite and its settings into triangles on the frame's draw list. LocalRect places the
 * rectangle around the pivot, WorldBounds carries it through the transform for culling, and Draw
 * builds a simple or nine-sliced mesh over that same rectangle and emits it with tint, transform
 * and clip.
 */
#include "platform/render/sprite_renderer.hpp"

#include <algorithm>

#include "platform/bounds.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sprite_geometry.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Vec2 s = drawMode == DrawMode::Sliced ? size : sprite->WorldSize();
    // Puts the pivot at the local origin: pivot (0.5, 0) with size 2 x 3 gives x -1, y 0, width 2,
    // height 3.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    if (!sprite) return false;
    Rect r = LocalRect();
    Affine2D m = transform()->LocalToWorld();
    out = TransformedBounds(m, r);
    return true;
}

void SpriteRenderer::Draw(DrawList& list, const Affine2D& worldToScreen,
                          const std::optional<Rect>& clip) {
    if (!sprite || !sprite->texture()) return;
    Color c = color;
    c.a *= alphaMultiplier;
    if (c.a <= 0) return;
    Affine2D m = worldToScreen * transform()->LocalToWorld();
    // Multiplied on the right, the flip acts on local points first, so the sprite mirrors about
    // its pivot.
    if (flipX || flipY)
        m = m * Affine2D::TRS({0, 0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
    Rect r = LocalRect();
    LocalMesh& mesh = LocalMesh::Scratch();
    if (drawMode == DrawMode::Sliced && !sprite->border.empty()) {
        SpriteGeometry::Sliced(mesh, *sprite, r, 1.0f / sprite->pixelsPerUnit, true);
    } else {
        SpriteGeometry::Simple(mesh, *sprite, r);
    }
    mesh.Emit(list, sprite->texture().get(), m, c, clip);
}

}  // namespace lt::platform
