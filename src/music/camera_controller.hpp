#pragma once
// Makes the stage fit any screen shape: a screen narrower than the reference resolution keeps the
// reference width visible, a wider one keeps the reference height (100 reference pixels per world
// unit). Fitted when created and again whenever the screen changes size.
#include "foundation/zo_behaviour.hpp"
#include "music/vector2_int.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class Camera;
}

class CameraController : public ZOBehaviour {
public:
    platform::Ref<platform::Camera> cam;
    float minAspectRatio = 4.0f / 3.0f;
    Vector2Int referenceResolution{1920, 1080};

    float OrthoSize() const;
    // The orthographic size that fits a screen of this many pixels.
    float FitSize(int screenWidth, int screenHeight) const;
    void Fit();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int _fittedWidth = 0, _fittedHeight = 0;
};

}  // namespace lt
