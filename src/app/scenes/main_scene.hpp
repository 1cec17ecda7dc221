#pragma once
#include <functional>
#include <vector>

#include "platform/scene_manager.hpp"

namespace lt::app {

// The home scene: its camera and the night-time rooftop behind the main screen. The main screen
// itself is a panel, shown by the scene's loaded-action (MainScreen::Show).
void BuildMainScene(platform::Scene& scene);
// The scene's background work for the loader thread: decoding the backdrop picture.
std::vector<std::function<void()>> PreloadMainScene();

}  // namespace lt::app
