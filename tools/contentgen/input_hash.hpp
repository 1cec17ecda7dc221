#pragma once
// The generator's inputs in one hash: every source file (path and bytes), the generator binary
// itself and the soundfont, so a change to any of them regenerates and nothing else does.
#include <filesystem>
#include <string>

namespace contentgen {

std::string InputHash(const std::filesystem::path& sources,
                      const std::filesystem::path& generatorBinary,
                      const std::filesystem::path& soundfont);

}  // namespace contentgen
