/*
 * Draws a sprite into a rectangle and tells the layout how much room the sprite wants.
 * PopulateMesh picks the geometry by type, passing through DrawingRect where the aspect ratio may
 * be kept. Native size and layout sizes both convert sprite pixels through UnitsPerPixel, so they
 * match.
 */
#include "platform/ui/image.hpp"

#include "platform/render/local_mesh.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

namespace {
// Canvas units per sprite pixel (a canvas unit is a reference pixel).
float UnitsPerPixel(const Sprite& s) {
    // A sprite at 200 pixels per unit gives 0.5, so 64 pixels take 32 canvas units; a value of
    // zero or less falls back to 1.
    return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f;
}
}  // namespace

Texture* Image::mainTexture() const {
    return sprite ? sprite->texture().get() : nullptr;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = rectTransform()) {
        float k = UnitsPerPixel(*sprite);
        // The anchors are brought together first, since only then is the size delta the size
        // itself.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta({sprite->width() * k, sprite->height() * k});
    }
}

Rect Image::DrawingRect(Rect rect) const {
    if (!preserveAspect || !sprite || sprite->height() <= 0 || rect.height <= 0) return rect;
    float spriteAspect = sprite->width() / sprite->height();
    float rectAspect = rect.width / rect.height;
    // The sprite is relatively wider, so width limits it: 200x100 in a 100x100 rectangle becomes
    // 100x50, moved by 25 to stay centred.
    if (spriteAspect > rectAspect) {
        float h = rect.width / spriteAspect;
        return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
    }
    float w = rect.height * spriteAspect;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
}

void Image::PopulateMesh(LocalMesh& mesh, Rect rect) const {
    const Sprite* s = sprite.get();
    switch (type) {
        case Type::Sliced:
            if (s && !s->border.empty()) {
                float scale =
                    UnitsPerPixel(*s) / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
                SpriteGeometry::Sliced(mesh, *s, rect, scale, fillCenter);
                return;
            }
            // Without a sprite or border there is nothing to slice; the whole rectangle is filled,
            // whatever preserveAspect says.
            SpriteGeometry::Simple(mesh, s, rect);
            return;
        case Type::Filled:
            SpriteGeometry::Filled(mesh, s, DrawingRect(rect), fillMethod, fillOrigin, fillAmount,
                                   fillClockwise);
            return;
        case Type::Simple:
        default:
            SpriteGeometry::Simple(mesh, s, DrawingRect(rect));
            return;
    }
}

void Image::CalculateLayout(int axis, LayoutSizes& out) const {
    out.min = 0;
    out.flexible = 0;
    if (!sprite) {
        out.preferred = 0;
        return;
    }
    float k = UnitsPerPixel(*sprite);
    if (type == Type::Sliced) {
        // The borders are the least room a sliced sprite asks for.
        const auto& b = sprite->border;
        out.min = (axis == 0 ? b.left + b.right : b.top + b.bottom) * k;
    }
    out.preferred = (axis == 0 ? sprite->width() : sprite->height()) * k;
}

}  // namespace lt::platform
