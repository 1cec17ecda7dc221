#pragma once
// The generator's inputs in one hash: every source file (path and bytes), the generator binary
// itself and the soundfont, so a change to any of them regenerates and nothing else does.
#include <filesystem>
#include <string>

namespace contentgen {

// `skipFolder` (a top folder of the sources, "campaigns") leaves that folder out: the hash of
// everything the audio and art are made from.
std::string InputHash(const std::filesystem::path& sources,
                      const std::filesystem::path& generatorBinary,
                      const std::filesystem::path& soundfont, const std::string& skipFolder = "");

}  // namespace contentgen
