#pragma once
// The whole generation: sources in, a content folder out (records, bank, audio, art, settings).
#include <filesystem>

namespace contentgen {

struct GeneratorOptions {
    std::filesystem::path sources;
    std::filesystem::path out;
    unsigned jobs = 2;
    bool force = false;  // regenerate even when the input hash matches
    bool quiet = false;
};

// Returns the process exit code; problems are printed to stderr naming file and field.
int RunGenerator(const GeneratorOptions& options);

}  // namespace contentgen
