#pragma once
// A sprite (or plain colour without one) over the RectTransform's rectangle: stretched
// (Simple), nine-sliced (Sliced) or partly drawn (Filled: horizontal, vertical or a clock sweep
// of fillAmount, from fillOrigin, clockwise or not).
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_geometry.hpp"
#include "platform/ui/graphic.hpp"

namespace lt::platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Scales the nine-slice border (2 = corners half as big).
    float pixelsPerUnitMultiplier = 1;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    Texture* mainTexture() const override;
    void PopulateMesh(LocalMesh& mesh, Rect rect) const override;
    void CalculateLayout(int axis, LayoutSizes& out) const override;

    // The part of `rect` drawn into (smaller than the rect with preserveAspect).
    Rect DrawingRect(Rect rect) const;
};

}  // namespace lt::platform
