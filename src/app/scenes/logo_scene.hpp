#pragma once
#include "platform/scene_manager.hpp"

namespace lt::app {

// The logo: the game's title on its backdrop, then a fade to black.
void BuildLogoScene(platform::Scene& scene);

}  // namespace lt::app
