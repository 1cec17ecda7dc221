#pragma once

namespace lt::app {

// Registers every scene of the game with its build index (SceneIndex).
void RegisterScenes();
// The scene the game starts in.
int FirstScene();

}  // namespace lt::app
