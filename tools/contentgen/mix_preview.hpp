#pragma once
// Listening aid: plays tracks of a generated album as the stage would (every sound started on
// its start points, cycle after cycle, tails overlapping) and writes the mix to a WAV file.
#include <filesystem>
#include <string>
#include <vector>

#include "stereo_buffer.hpp"

namespace contentgen {

// `tracks` are track ids of the album; empty means the first seven.
StereoBuffer RenderStageMix(const std::filesystem::path& content, const std::string& albumId,
                            std::vector<std::string> tracks, int cycles);

}  // namespace contentgen
