#pragma once
// Endless texture scrolling for interface images (moving stripes, starfields behind popups).
// ScrollableImage is an image whose texture can be offset (it wraps around); ScrollingImage
// moves that offset along `direction` at `speed` texture units per second, on unscaled time.
#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui/image.hpp"

namespace lt {

class ScrollableImage : public platform::Image {
public:
    // Texture offset in texture units; the picture repeats, so only the fraction matters.
    platform::Vec2 textureOffset{0, 0};

    void PopulateMesh(platform::LocalMesh& mesh, platform::Rect rect) const override;
};

class ScrollingImage : public ZOBehaviour {
public:
    static constexpr float kMinDirection = 0.00001f;

    platform::Ref<ScrollableImage> image;  // its own by default
    platform::Vec2 direction{1, 0};
    float speed = 0.1f;

protected:
    void OnEnable() override;
};

}  // namespace lt
