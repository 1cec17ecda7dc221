#pragma once
#include <functional>
#include <vector>

#include "platform/scene_manager.hpp"

namespace lt::app {

// The scene that holds the application-wide services; they stay for the whole run.
void BuildSplashScene(platform::Scene& scene);
// Background work before it: the sound bank.
std::vector<std::function<void()>> PreloadSplashScene();

}  // namespace lt::app
