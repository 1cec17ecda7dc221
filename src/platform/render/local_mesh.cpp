/*
 * Collects vertices in parallel arrays and triangles as indices into them, then copies both into a
 * DrawList. A caller adds vertices first, because triangles are named by the numbers AddVertex
 * returns and are used unchecked.
 */
#include "platform/render/local_mesh.hpp"

#include <cmath>

#include "platform/render/draw_list.hpp"

namespace lt::platform {

void LocalMesh::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

int LocalMesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
    positions.push_back(position);
    uvs.push_back(uv);
    colors.push_back(color);
    return static_cast<int>(positions.size()) - 1;
}

void LocalMesh::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void LocalMesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color) {
    // The other corners land at v + 1 to v + 3, so both triangles share the diagonal from v to v +
    // 2.
    int v = AddVertex({p0.x, p0.y}, {uv0.x, uv0.y}, color);
    AddVertex({p0.x, p1.y}, {uv0.x, uv1.y}, color);
    AddVertex({p1.x, p1.y}, {uv1.x, uv1.y}, color);
    AddVertex({p1.x, p0.y}, {uv1.x, uv0.y}, color);
    AddTriangle(v, v + 1, v + 2);
    AddTriangle(v, v + 2, v + 3);
}

float LocalMesh::Area() const {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = positions[static_cast<std::size_t>(indices[i])];
        Vec2 b = positions[static_cast<std::size_t>(indices[i + 1])];
        Vec2 c = positions[static_cast<std::size_t>(indices[i + 2])];
        // Half the absolute cross product of two edges, so winding does not matter and overlapping
        // triangles count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

void LocalMesh::Emit(DrawList& list, Texture* texture, const Affine2D& toScreen, Color color,
                     const std::optional<Rect>& clip) const {
    if (indices.empty()) return;
    // Mesh indices start at 0, so each is shifted by base: with base 8, triangle 0, 1, 2 becomes
    // 8, 9, 10.
    int base = list.Use(texture, clip);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Color& vc = colors[i];
        list.AddVertex(toScreen.Apply(positions[i]),
                       Color{color.r * vc.r, color.g * vc.g, color.b * vc.b, color.a * vc.a},
                       uvs[i]);
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        list.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

LocalMesh& LocalMesh::Scratch() {
    // Every caller shares this object, so a later call empties what an earlier caller still refers
    // to.
    static LocalMesh mesh;
    mesh.Clear();
    return mesh;
}

}  // namespace lt::platform
