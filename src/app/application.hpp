#pragma once

namespace lt::app {

// Runs the game with the given command line; returns the process exit code.
int RunApplication(int argc, char** argv);

}  // namespace lt::app
