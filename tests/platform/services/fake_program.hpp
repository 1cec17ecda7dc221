#pragma once
// A stand-in for a desktop helper (notify-send, xdg-open) that writes the arguments it was given,
// one per line, to a file.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lt::platform::testing {

inline void InstallFakeProgram(const std::filesystem::path& dir, const std::string& name,
                               const std::filesystem::path& argumentsFile) {
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                        << argumentsFile.string() << ".part'\nmv '" << argumentsFile.string()
                        << ".part' '" << argumentsFile.string() << "'\n";
    chmod(path.c_str(), 0755);
}

// The arguments the fake program was started with, once it has run (waits up to 10 s).
inline std::optional<std::vector<std::string>> WaitForArguments(
    const std::filesystem::path& argumentsFile) {
    for (int i = 0; i < 1000 && !std::filesystem::exists(argumentsFile); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(argumentsFile);
    if (!in) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);) arguments.push_back(line);
    return arguments;
}

}  // namespace lt::platform::testing
