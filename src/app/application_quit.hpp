#pragma once
#include <string>

namespace lt::app {

// The game's normal way out: every component hears OnApplicationQuit (the player is logged
// out and the data saved), then the frame loop ends after this frame.
void QuitApplication();

// The way out when the game cannot go on (content that fails its checks): the message goes to
// the console, the run quits as above and the process exits with `exitCode`.
void FailApplication(const std::string& message, int exitCode = 1);

}  // namespace lt::app
