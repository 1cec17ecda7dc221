#pragma once
// Reads a sample file (WAV, FLAC, OGG and whatever else libsndfile reads) into the engine
// format: resampled to the engine rate, mono made stereo, more channels reduced to the first two.
// Safe to call from any thread.
#include <optional>
#include <string>

#include "platform/audio/sample_data.hpp"

namespace lt::platform::audio {

std::optional<SampleData> LoadSampleFile(const std::string& path, std::string* error);

// Whether LoadSampleFile finds something to read for `path`: the file itself, or in the web
// build (whose packaged audio is Ogg Vorbis) the .ogg file of the same name beside it.
bool SampleFileExists(const std::string& path);

}  // namespace lt::platform::audio
