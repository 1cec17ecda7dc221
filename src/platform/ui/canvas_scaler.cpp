/*
 * Reduces the screen size to one factor from the width and height ratios against the reference.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

namespace lt::platform {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // The floors of 1 prevent division by zero and keep the logarithms below finite.
    float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    float sx = std::max(screen.x, 1.0f) / rw, sy = std::max(screen.y, 1.0f) / rh;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float m = Clamp01(matchWidthOrHeight);
            // A 3840x1080 screen against 1920x1080 gives ratios 2 and 1; with m at 0.5 the result
            // is 2^0.5, about 1.41.
            return std::pow(2.0f, Lerp(std::log2(sx), std::log2(sy), m));
        }
    }
}

}  // namespace lt::platform
