/*
 * Draws a graphic by combining its tinted colour with the group alpha, building local geometry
 * through the virtual PopulateMesh, and emitting it with the context's transform and clip.
 */
#include "platform/ui/graphic.hpp"

#include "platform/game_object.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/local_mesh.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"

namespace lt::platform {

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::PopulateMesh(LocalMesh& mesh, Rect rect) const {
    // The lower edge gets v = 1 and the upper edge v = 0, because texture rows run downwards.
    mesh.AddQuad({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {0, 1}, {1, 0});
}

void Graphic::Draw(DrawList& list, const UiDrawContext& ctx) {
    Color c = drawColor();
    c.a *= ctx.alpha;
    // Invisible graphics leave before any geometry is built.
    if (c.a <= 0) return;
    auto* rt = rectTransform();
    if (!rt) return;
    LocalMesh& mesh = LocalMesh::Scratch();
    PopulateMesh(mesh, rt->rect());
    mesh.Emit(list, mainTexture(), ctx.toScreen, c, ctx.clip);
}

}  // namespace lt::platform
