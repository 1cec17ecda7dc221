#pragma once

namespace lt::app {

// The game's normal way out: every component hears OnApplicationQuit (the player is logged
// out and the data saved), then the frame loop ends after this frame.
void QuitApplication();

}  // namespace lt::app
