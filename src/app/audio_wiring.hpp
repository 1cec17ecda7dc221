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

// Sound loading in two steps: a job that decodes part of the content's bank on the scene
// loader's thread, and the main-thread step (when the scene is built) that hands what was
// decoded to the engine. A part is named by the prefix of its events ("ui/", "album_lofi/");
// a part already loaded is not loaded again.
std::function<void()> LoadSoundsJob(std::vector<std::string> prefixes);
void InstallLoadedSounds();
// Events every scene may play: the interface sounds and the album previews.
std::vector<std::string> CommonSoundPrefixes();

}  // namespace lt::app
