#pragma once
// Screen points and interface rectangles: where a screen pixel falls in a RectTransform's
// local space (through its canvas, overlay or camera), and whether it lies inside.
#include "platform/math.hpp"

namespace lt::platform {

class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vec2 screenPoint,
                                                   Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screenPoint);
    // The local-to-screen map of a RectTransform (identity outside a canvas).
    static Affine2D LocalToScreen(const RectTransform* rt);
    // A world point to screen pixels for an object under a canvas (its camera, or none).
    static Vec2 WorldToScreenPoint(const RectTransform* rt, Vec3 world);
};

}  // namespace lt::platform
