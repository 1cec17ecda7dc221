#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lt::app {

struct Options {
    bool headless = false;
    bool drawEveryFrame = false;  // headless: draw each frame, as a window does
    std::string dataDir;
    std::string contentDir;
    std::string settingsFile;
    std::string script;
    std::string trace;
    std::string recordAudio;
    std::string screenshotDir;
    std::string remoteConfig;
    std::string clock;
    double fps = 60;
    double frameJitterMs = 0;
    std::uint64_t seed = 1;
    bool offline = false;
    double duration = 0;  // headless without a script: seconds of real time to run (0 = until quit)
    bool gallery = false;
    bool listNotifications = false;
    std::optional<std::string> validateContent;  // set (maybe empty) when asked
    bool verbose = false;
};

// Parses argv. Returns the exit code to stop with (0 for --help), or nullopt to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& out);

}  // namespace lt::app
