#pragma once
// Triangles in an object's local space with texture coordinates, before they are placed on
// screen. Widgets and sprites build one, then emit it through their local-to-screen matrix.
#include <optional>
#include <vector>

#include "platform/math.hpp"

namespace lt::platform {

class DrawList;
class Texture;

struct LocalMesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // per vertex, multiplied by the emit colour
    std::vector<int> indices;

    void Clear();
    int AddVertex(Vec2 position, Vec2 uv, Color color = Color::White());
    void AddTriangle(int a, int b, int c);
    // Corners lower-left, upper-left, upper-right, lower-right.
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color = Color::White());
    bool empty() const { return indices.empty(); }
    // Summed area of the triangles (tests measure fills with it).
    float Area() const;

    void Emit(DrawList& list, Texture* texture, const Affine2D& toScreen, Color color,
              const std::optional<Rect>& clip) const;

    // A mesh reused by the drawing code of one frame (main thread only).
    static LocalMesh& Scratch();
};

}  // namespace lt::platform
