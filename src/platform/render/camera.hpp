#pragma once
// An orthographic camera looking along +z at the x/y plane. orthographicSize is half the
// visible height in world units; the visible width follows from the aspect (screen width /
// height unless set). Screen points are pixels from the lower left; viewport points run 0..1.
// z of a screen or viewport point is the distance in front of the camera.
#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/render/layer_mask.hpp"

namespace lt::platform {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromRgb(0x1d1a2f);
    bool clearWithBackground = true;
    // Cameras draw in increasing depth.
    float depth = 0;
    std::uint32_t cullingMask = LayerMask::kEverything;
    // The part of the screen drawn into, 0..1.
    Rect viewportRect{0, 0, 1, 1};

    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // World x/y to screen pixels as one affine map (for drawing many points).
    Affine2D WorldToScreenMatrix() const;
    // Pixels per world unit on screen.
    float PixelsPerUnit() const;

    // The enabled camera tagged "MainCamera" (else the first enabled camera), or nullptr.
    static Camera* main();
    // Enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _aspect = 0;  // 0: follow the screen
};

}  // namespace lt::platform
