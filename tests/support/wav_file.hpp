#pragma once
// Reading back what the engine records: 48 kHz stereo 32-bit float WAV.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace lt::testing {

// The left channel; empty when the file has no data chunk. A data chunk cut short (a run that
// ended while writing) gives the frames that are there.
inline std::vector<float> ReadWavLeft(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left;
    // Walk the chunks to "data".
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[pos + 4], 4);
        if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            const std::size_t frames = std::min<std::size_t>(size, bytes.size() - pos - 8) / 8;
            left.resize(frames);
            for (std::size_t i = 0; i < frames; ++i)
                std::memcpy(&left[i], &bytes[pos + 8 + i * 8], 4);
            break;
        }
        pos += 8 + size;
    }
    return left;
}

}  // namespace lt::testing
