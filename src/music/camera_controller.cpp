/*
 * Derives the camera's orthographic size from the screen's shape and recomputes it when the pixel
 * size differs from the last fitted one.
 */
#include "music/camera_controller.hpp"

#include <algorithm>

#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace lt {

float CameraController::OrthoSize() const {
    return cam ? cam->orthographicSize : 0.0f;
}

float CameraController::FitSize(int screenWidth, int screenHeight) const {
    const float a = static_cast<float>(screenWidth) / static_cast<float>(std::max(1, screenHeight));
    const float r = std::max(a, minAspectRatio);
    const float width = static_cast<float>(referenceResolution.x);
    const float height = static_cast<float>(std::max(1, referenceResolution.y));
    const float R = width / height;
    // Half the visible height at 100 pixels per unit, hence 200. With 1920x1080 as reference,
    // 2400x1080 gives 1080 / 200 = 5.4 and 1440x1080 gives 1440 / 200 = 7.2. Below minAspectRatio
    // the size stops growing, so the sides are cut.
    return (r < R ? width / r : r * height / a) / 200.0f;
}

void CameraController::Fit() {
    if (!cam) cam = GetComponent<platform::Camera>();
    // The fitted size stays unrecorded without a camera, so LateUpdate tries again.
    if (!cam) return;
    _fittedWidth = platform::Screen::width();
    _fittedHeight = platform::Screen::height();
    cam->orthographicSize = FitSize(_fittedWidth, _fittedHeight);
}

void CameraController::Awake() {
    Fit();
}

void CameraController::LateUpdate() {
    if (platform::Screen::width() != _fittedWidth || platform::Screen::height() != _fittedHeight)
        Fit();
}

}  // namespace lt
