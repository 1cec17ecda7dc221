#pragma once
// Reads a sample file (WAV, FLAC, OGG and whatever else libsndfile reads) into the engine
// format: resampled to the engine rate, mono made stereo, more channels reduced to the first two.
// Safe to call from any thread.
#include <optional>
#include <string>

#include "platform/audio/sample_data.hpp"

namespace lt::platform::audio {

std::optional<SampleData> LoadSampleFile(const std::string& path, std::string* error);

}  // namespace lt::platform::audio
