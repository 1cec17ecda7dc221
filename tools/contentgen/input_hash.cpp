/*
 * Folds the inputs of a generation into one running 64-bit hash, returned as hex text. Each step
 * takes the previous result as its seed, so the order of the steps is part of the outcome and must
 * stay fixed.
 */
#include "input_hash.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "dsp.hpp"

namespace contentgen {
namespace {

// Reads in 64 KiB pieces. The last, short read ends the loop but its bytes are still hashed
// through gcount.
uint64_t HashFile(const std::filesystem::path& path, uint64_t h) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 16);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        h = HashString(std::string_view(buf.data(), static_cast<std::size_t>(in.gcount())), h);
    }
    return h;
}

}  // namespace

std::string InputHash(const std::filesystem::path& sources,
                      const std::filesystem::path& generatorBinary,
                      const std::filesystem::path& soundfont, const std::string& skipFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(sources)) {
        if (!e.is_regular_file()) continue;
        auto rel = std::filesystem::relative(e.path(), sources);
        // Compares the first path component alone: with "campaigns", campaigns/a.json is left out
        // and art/campaigns/a.json stays.
        if (!skipFolder.empty() && rel.begin()->generic_string() == skipFolder) continue;
        files.push_back(rel);
    }
    // Directory iteration has no guaranteed order; sorting makes the hash repeatable.
    std::sort(files.begin(), files.end());
    uint64_t h = HashString("contentgen-v1");
    for (const auto& f : files) {
        h = HashString(f.generic_string(), h);
        h = HashFile(sources / f, h);
    }
    h = HashFile(generatorBinary, h);
    // The soundfont is big and only ever replaced by a package update: its name and size do.
    h = HashString(soundfont.string(), h);
    // file_size throws on a missing path, hence the check.
    if (std::filesystem::exists(soundfont))
        h = HashString(std::to_string(std::filesystem::file_size(soundfont)), h);
    // Sixteen hex digits and the terminator.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace contentgen
