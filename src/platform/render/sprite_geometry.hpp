#pragma once
// The shapes a sprite is drawn in, as local meshes: the whole sprite stretched over a rect,
// nine-sliced (corners keep their size, edges and centre stretch), or partly filled
// (horizontally, vertically, or as a clock sweep).
#include "platform/math.hpp"
#include "platform/render/local_mesh.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom,
// Right, Top, Left (the direction from the centre where the sweep begins).
struct FillOrigin {
    static constexpr int Left = 0, Right = 1;  // horizontal
    static constexpr int Bottom = 0, Top = 1;  // vertical
    static constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
};

class SpriteGeometry {
public:
    // `sprite` may be null (plain colour, uv 0..1).
    static void Simple(LocalMesh& mesh, const Sprite* sprite, Rect rect);
    static void Simple(LocalMesh& mesh, const Sprite& sprite, Rect rect) {
        Simple(mesh, &sprite, rect);
    }
    // `borderScale`: local units per sprite pixel of the border.
    static void Sliced(LocalMesh& mesh, const Sprite& sprite, Rect rect, float borderScale,
                       bool fillCenter);
    static void Filled(LocalMesh& mesh, const Sprite* sprite, Rect rect, FillMethod method,
                       int origin, float amount, bool clockwise);
};

}  // namespace lt::platform
