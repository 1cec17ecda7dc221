#pragma once
// 48 kHz stereo 16-bit WAV files through libsndfile; rounding is ours so the bytes are stable.
#include <filesystem>

#include "stereo_buffer.hpp"

namespace contentgen {

void WriteWav(const std::filesystem::path& path, const StereoBuffer& audio);
StereoBuffer ReadWav(
    const std::filesystem::path& path);  // throws on a file that is not 48 kHz stereo

}  // namespace contentgen
