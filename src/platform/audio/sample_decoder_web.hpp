#pragma once
// The page's sample decoder. The web build packages its samples as Ogg Vorbis (a tenth of the
// download); they are decoded here, whole, before the mixer sees them, so that every start stays
// on its sample. A sample asked for as .wav is read from the .ogg beside it when only that was
// packaged; plain WAV files are read as they are.
#include <string>
#include <vector>

namespace lt::platform::audio {

// Interleaved floats of the whole file, with its channel count and rate.
bool Decode(const std::string& path, std::vector<float>& raw, int& channels, int& rate,
            std::string* error);

}  // namespace lt::platform::audio
