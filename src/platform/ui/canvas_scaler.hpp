#pragma once
// Sets its root canvas's scale factor from the screen size: with ScaleWithScreenSize the
// interface is authored at `referenceResolution` (1920x1080) and scaled to the screen, matching
// the width (0), the height (1) or a blend of both in log space.
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace lt::platform {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(Vec2 screenSize) const;
};

}  // namespace lt::platform
