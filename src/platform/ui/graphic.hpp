#pragma once
// Base of everything a canvas draws (images, texts). A graphic fills its RectTransform's
// rectangle, is tinted by `color` (and by the transition tint of a button that targets it) and,
// with raycastTarget, catches the pointer.
#include <optional>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/layout_element_source.hpp"

namespace lt::platform {

class Canvas;
class DrawList;
struct LocalMesh;
class Texture;
class RectTransform;

// Where a graphic lands on screen this frame.
struct UiDrawContext {
    Affine2D toScreen;         // the graphic's local space to screen pixels
    float alpha = 1;           // product of the canvas groups above it
    std::optional<Rect> clip;  // screen pixels, from masks above it
    float pixelScale = 1;      // screen pixels per local unit
};

class Graphic : public Component, public ILayoutElementSource {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Colour the graphic is drawn with: color x transition tint.
    Color drawColor() const { return color * _tint; }
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // The canvas the graphic belongs to (nearest above it).
    Canvas* canvas() const;

    // Appends the graphic's triangles.
    virtual void Draw(DrawList& list, const UiDrawContext& ctx);
    // Local geometry over `rect` (the default is a plain quad). Texture from mainTexture().
    virtual void PopulateMesh(LocalMesh& mesh, Rect rect) const;
    virtual Texture* mainTexture() const { return nullptr; }
    // A point inside the rectangle (local space) that should still miss (shaped graphics).
    virtual bool IsRaycastLocationValid(Vec2 local) const { return true; }

    void CalculateLayout(int axis, LayoutSizes& out) const override {}

    // Screen pixels per canvas unit where the graphic was last placed (0 before that). The
    // frame's interface walk sets it, so measuring does not look up the canvas every time.
    float pixelScaleHint() const { return _pixelScaleHint; }
    void SetPixelScaleHint(float scale) { _pixelScaleHint = scale; }

private:
    float _pixelScaleHint = 0;
    Color _tint = Color::White();
};

}  // namespace lt::platform
