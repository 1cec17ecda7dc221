#pragma once
// Helpers shared by the fuzz targets: a private scratch folder and files written into it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lt::fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("lt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// The input cut at each "\n%%\n" (several files in one input).
inline std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    for (;;) {
        auto cut = all.find("\n%%\n");
        parts.push_back(all.substr(0, cut));
        if (cut == std::string_view::npos) break;
        all.remove_prefix(cut + 4);
    }
    return parts;
}

}  // namespace lt::fuzz
