#pragma once
// The house-ad pictures the content ships (setting "ads.house.creatives": paths in the content
// folder). A slot takes the creative whose shape is nearest to the space it fills.
#include "platform/render/sprite.hpp"

namespace lt::platform {

class HouseAdCreatives {
public:
    // The creative nearest to `aspect` (width / height), or nullptr when none can be loaded
    // (the ad then draws as plain colour).
    static SpritePtr Nearest(float aspect);
    // Full-screen: nearest to the screen's shape.
    static SpritePtr ForScreen();
};

}  // namespace lt::platform
