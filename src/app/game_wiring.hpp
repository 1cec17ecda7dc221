#pragma once

namespace lt::app {

// Registers what the game's subsystems add to the app before the first scene: panel templates,
// script commands, wait conditions and dump sections.
void RegisterGame();
// What the game manager and the loading manager do at their turning points (services, home,
// the modes, ads, analytics, the loading overlay); part of RegisterGame, and for tests that
// build the game without the app.
void RegisterGameFlow();

}  // namespace lt::app
