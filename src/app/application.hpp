#pragma once
#include <optional>

namespace lt::app {

// Runs the game with the given command line; returns the process exit code.
int RunApplication(int argc, char** argv);

// The same in two halves, for a tool that steps the frames itself (the benchmarks): Start
// parses the command line and starts the game up to its first scene; it returns an exit code
// when there is nothing to run (a listing, a bad option) and nullopt when the game is running.
// Stop shuts the started game down and returns its script's exit code.
std::optional<int> StartApplication(int argc, char** argv);
int StopApplication();

}  // namespace lt::app
