#pragma once
#include "platform/math.hpp"

namespace lt::platform {
class Camera;
}

namespace lt::app {

// The scene's main camera (orthographic, tagged "MainCamera").
platform::Camera* CreateSceneCamera(platform::Color background, float orthographicSize = 5.4f);

}  // namespace lt::app
