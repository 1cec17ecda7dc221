/*
 * Turns a sprite and a target rectangle into triangles: the whole picture, nine slices, or the
 * part a fill amount covers. Positions come from the rectangle; texture coordinates come from
 * UvMap for whole and filled pictures and from the border cuts for sliced ones. The methods append
 * to the mesh without clearing it and leave vertex colours at their default white, so the tint is
 * the colour given to Emit.
 */
#include "platform/render/sprite_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace lt::platform {
namespace {

constexpr float kPi = 3.14159265358979f;

// uv of a point of `rect` when the whole sprite covers the rect.
struct UvMap {
    Vec2 uv0, uv1;  // at the rect's lower-left and upper-right
    Rect rect;
    Vec2 At(Vec2 p) const {
        // A rect without width or height would divide by zero; its points take the uv0 side
        // instead.
        float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
        float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
        return {uv0.x + (uv1.x - uv0.x) * tx, uv0.y + (uv1.y - uv0.y) * ty};
    }
};

UvMap MapFor(const Sprite* sprite, Rect rect) {
    // Without a sprite the map spans the full 0 to 1 range, with v = 1 at the bottom because v
    // runs downwards.
    if (!sprite) return {{0, 1}, {1, 0}, rect};
    return {sprite->UvAt(0, 0), sprite->UvAt(sprite->width(), sprite->height()), rect};
}

}  // namespace

void SpriteGeometry::Simple(LocalMesh& mesh, const Sprite* sprite, Rect rect) {
    UvMap map = MapFor(sprite, rect);
    mesh.AddQuad({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}, map.uv0, map.uv1);
}

void SpriteGeometry::Sliced(LocalMesh& mesh, const Sprite& sprite, Rect rect, float borderScale,
                            bool fillCenter) {
    const SpriteBorder& b = sprite.border;
    float l = b.left * borderScale, r = b.right * borderScale;
    float t = b.top * borderScale, bo = b.bottom * borderScale;
    // A rect smaller than its borders shrinks them proportionally (corners never overlap).
    if (l + r > rect.width && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5 and shrink to 15 and 5. The middle
        // column is then empty and gets skipped below.
        float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + bo > rect.height && t + bo > 0) {
        float k = rect.height / (t + bo);
        t *= k;
        bo *= k;
    }
    float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
    float ys[4] = {rect.yMin(), rect.yMin() + bo, rect.yMax() - t, rect.yMax()};
    // The cuts in the picture use the unscaled borders; borderScale changes only how large they
    // appear in the rect.
    float us[4] = {0, b.left, sprite.width() - b.right, sprite.width()};
    float vs[4] = {0, b.bottom, sprite.height() - b.top, sprite.height()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, sprite.UvAt(us[x], vs[y]),
                         sprite.UvAt(us[x + 1], vs[y + 1]));
        }
}

void SpriteGeometry::Filled(LocalMesh& mesh, const Sprite* sprite, Rect rect, FillMethod method,
                            int origin, float amount, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    UvMap map = MapFor(sprite, rect);
    // Corners go through the map of the full rect, so a partial fill crops the picture and does
    // not squeeze it. A quarter fill from the left of a rect 200 wide covers 50 and shows the
    // first quarter of the picture.
    auto quad = [&](Vec2 p0, Vec2 p1) { mesh.AddQuad(p0, p1, map.At(p0), map.At(p1)); };
    if (method == FillMethod::Horizontal) {
        float w = rect.width * amount;
        if (origin == FillOrigin::Right)
            quad({rect.xMax() - w, rect.yMin()}, {rect.xMax(), rect.yMax()});
        else
            quad({rect.xMin(), rect.yMin()}, {rect.xMin() + w, rect.yMax()});
        return;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        if (origin == FillOrigin::Top)
            quad({rect.xMin(), rect.yMax() - h}, {rect.xMax(), rect.yMax()});
        else
            quad({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin() + h});
        return;
    }
    // Radial: a fan from the centre over the part of the outline the sweep passes. Angles are
    // measured in the rect's normalised square, so corners sit at 45 degrees.
    if (amount >= 1) {
        quad({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()});
        return;
    }
    // Indexed by origin: bottom, right, top, left. Angles grow counter-clockwise, which is why a
    // clockwise sweep is negative.
    static const float startAngles[4] = {-90, 0, 90, 180};
    float start = startAngles[std::clamp(origin, 0, 3)];
    float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    Vec2 c = rect.center();
    float hw = rect.width / 2, hh = rect.height / 2;
    auto edgePoint = [&](float degrees) {
        float rad = degrees * kPi / 180.0f;
        float dx = std::cos(rad), dy = std::sin(rad);
        // Dividing by the larger component pushes the point from the unit circle out to the
        // square, so 45 degrees lands on the corner (1, 1). The larger component is at least about
        // 0.7, so this never divides by zero.
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return Vec2{c.x + dx / m * hw, c.y + dy / m * hh};
    };
    int centre = mesh.AddVertex(c, map.At(c));
    std::vector<float> angles = {start};
    // Corners (at 45 + 90k degrees) strictly inside the sweep, in sweep order.
    float step = clockwise ? -90.0f : 90.0f;
    // Finds the nearest corner in the sweep's direction. Starting at 90, clockwise gives
    // floor(0.5) * 90 + 45 = 45, and counter-clockwise gives ceil(0.5) * 90 + 45 = 135.
    float firstCorner = clockwise ? std::floor((start - 45) / 90.0f) * 90.0f + 45
                                  : std::ceil((start - 45) / 90.0f) * 90.0f + 45;
    if (firstCorner == start) firstCorner += step;
    // A corner exactly at the end of the sweep is left out, because the end angle is added below
    // and would repeat it as an empty triangle. A clockwise half turn from 90 yields 90, 45, -45,
    // -90.
    for (float a = firstCorner; clockwise ? a > start + sweep : a < start + sweep; a += step)
        angles.push_back(a);
    angles.push_back(start + sweep);
    int prev = -1;
    for (float a : angles) {
        Vec2 p = edgePoint(a);
        int v = mesh.AddVertex(p, map.At(p));
        // The first outline point has no predecessor, so four angles make three triangles around
        // the centre.
        if (prev >= 0) mesh.AddTriangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace lt::platform
