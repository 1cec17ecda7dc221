#pragma once
// Connects the audio engine to the frame loop and the output (the sound device in a window;
// lock-step offline mixing headless, optionally recorded).
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace lt::app {

// Returns false with a message when the recording cannot be written.
bool WireAudio(const Options& options, std::string* error);
void ShutdownAudio();

// The background job that reads the content's sound bank, and the main-thread step that hands
// it to the engine (scene loading runs the first on its thread and the second when it builds).
std::function<void()> LoadSoundBankJob();
void InstallLoadedSoundBank();

}  // namespace lt::app
