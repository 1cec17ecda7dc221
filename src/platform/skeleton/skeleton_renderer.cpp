/*
 * Turns a posed skeleton into textured quads for drawing and into a rectangle for its bounds. Both
 * walks over the slots take four corners in bone space from RegionCorners and apply the bone's
 * world transform. Draw leaves the step from skeleton pixels to world units to the matrix given to
 * Emit, while WorldBounds applies it to each point. Both need the skeleton that Initialize makes,
 * and report or draw nothing without it.
 */
#include "platform/skeleton/skeleton_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/assets.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/local_mesh.hpp"
#include "platform/render/texture.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// The region's corners in the bone's space, lower-left, upper-left, upper-right, lower-right
// of the picture as it stands upright in the atlas page.
void RegionCorners(const skeleton::RegionAttachment& r, Vec2 out[4]) {
    const float c = std::cos(r.rotation * kDegreesToRadians),
                s = std::sin(r.rotation * kDegreesToRadians);
    auto place = [&](float u, float v) {
        // Atlas pixels (y down) to attachment space (y up, pivot at the origin), then turned and
        // moved to the offset.
        const float x = u - r.pivotX, y = r.pivotY - v;
        // With a 40x20 region, pivot (20, 10), no rotation and no offset, the top left (0, 0)
        // lands at (-20, 10) and the bottom right (40, 20) at (20, -10).
        return Vec2{c * x - s * y + r.offsetX, s * x + c * y + r.offsetY};
    };
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    // Draw pairs these corners with its texture coordinates by index, so the two orders must
    // change together.
    out[0] = place(0, h);
    out[1] = place(0, 0);
    out[2] = place(w, 0);
    out[3] = place(w, h);
}

}  // namespace

void SkeletonRenderer::Awake() {
    if (!_skeleton && skeletonDataAsset) Initialize(false);
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (_skeleton && !overwrite) return;
    // Dropped before the asset is checked, so overwriting with an empty asset removes the old
    // skeleton.
    _skeleton.reset();
    if (!skeletonDataAsset) return;
    _skeleton =
        std::make_unique<skeleton::Skeleton>(skeletonDataAsset.data, skeletonDataAsset.skin);
    _skeleton->color = _color;
}

// With `reinitialize` false the existing skeleton stays on show until Initialize(true) is called.
void SkeletonRenderer::SetSkeletonDataAsset(skeleton::SkeletonDataAsset asset, bool reinitialize) {
    skeletonDataAsset = std::move(asset);
    if (reinitialize) Initialize(true);
}

void SkeletonRenderer::SetColor(Color color) {
    _color = color;
    if (_skeleton) _skeleton->color = color;
}

Affine2D SkeletonRenderer::SkeletonToWorld() const {
    // At 100 pixels per unit, 250 skeleton pixels become 2.5 world units. Zero or a negative value
    // falls back to a scale of 1.
    const float k = pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f;
    return transform()->LocalToWorld() * Affine2D::TRS({0, 0, 0}, 0, {k, k, 1});
}

Texture* SkeletonRenderer::PageFor(const skeleton::SkinData& skin) {
    // The skin is remembered even when its page fails to load, so a missing image is not requested
    // again on every draw.
    if (_pageSkin != &skin) {
        _pageSkin = &skin;
        _page = Assets::LoadTexture(skin.atlas.string());  // logged once and null when missing
    }
    return _page.get();
}

void SkeletonRenderer::Draw(DrawList& list, const Affine2D& worldToScreen,
                            const std::optional<Rect>& clip) {
    if (!_skeleton || !_skeleton->skin()) return;
    Color tint = _skeleton->color;
    tint.a *= alphaMultiplier;
    if (tint.a <= 0) return;
    const skeleton::SkinData& skin = *_skeleton->skin();
    Texture* page = PageFor(skin);
    if (!page) return;
    const float invW = 1.0f / static_cast<float>(skin.atlasWidth),
                invH = 1.0f / static_cast<float>(skin.atlasHeight);

    LocalMesh& mesh = LocalMesh::Scratch();
    mesh.Clear();
    for (const skeleton::Slot& slot : _skeleton->slots()) {
        const skeleton::RegionAttachment* r = slot.attachment;
        if (!r || r->width == 0 || r->height == 0 || slot.color.a <= 0) continue;
        const Affine2D& bone = _skeleton->bones()[static_cast<std::size_t>(slot.bone)].world;
        Vec2 corners[4];
        RegionCorners(*r, corners);
        // A region at x 64, 32 wide, on a page 256 wide spans u 0.25 to 0.375.
        const float u0 = static_cast<float>(r->x) * invW,
                    u1 = static_cast<float>(r->x + r->width) * invW;
        const float v0 = static_cast<float>(r->y) * invH,
                    v1 = static_cast<float>(r->y + r->height) * invH;
        const Vec2 uvs[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
        int first = -1;
        for (int i = 0; i < 4; ++i) {
            // The mesh already holds the quads of earlier slots, so the triangles count from this
            // quad's first index.
            const int index = mesh.AddVertex(bone.Apply(corners[i]), uvs[i], slot.color);
            if (i == 0) first = index;
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
    if (!mesh.empty()) mesh.Emit(list, page, worldToScreen * SkeletonToWorld(), tint, clip);
}

// Slots that Draw skips for zero alpha still count here. `out` is left untouched when false is
// returned.
bool SkeletonRenderer::WorldBounds(Rect& out) const {
    if (!_skeleton) return false;
    const Affine2D toWorld = SkeletonToWorld();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const skeleton::Slot& slot : _skeleton->slots()) {
        if (!slot.attachment) continue;
        Vec2 corners[4];
        RegionCorners(*slot.attachment, corners);
        const Affine2D m = toWorld * _skeleton->bones()[static_cast<std::size_t>(slot.bone)].world;
        for (const Vec2& c : corners) {
            const Vec2 p = m.Apply(c);
            // The first corner seeds the limits; starting from the zeros would stretch the
            // rectangle to the world origin.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (!any) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace lt::platform
