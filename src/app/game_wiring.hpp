#pragma once

namespace lt::app {

// Registers what the game's subsystems add to the app before the first scene: panel templates,
// script commands, wait conditions and dump sections.
void RegisterGame();

}  // namespace lt::app
