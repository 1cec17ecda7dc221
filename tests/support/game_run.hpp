#pragma once
// Runs the built game headless with a script and collects what it wrote: the exit code, the
// trace lines and the console output. Used by the end-to-end suites.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lt::testing {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
    std::vector<nlohmann::json> trace;

    // Trace lines with this "ev", in order.
    std::vector<nlohmann::json> Events(const std::string& ev) const;
    // Index of the first trace line with ev (and, if given, field == value), or -1.
    int Find(const std::string& ev, const std::string& field = "",
             const nlohmann::json& value = {}) const;
};

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// `s` quoted for the shell.
std::string Quote(const std::string& s);

// Runs a shell command and collects what it printed (both streams, if the command merges them)
// and its exit code (-1 when it did not exit normally).
GameRun RunCommand(const std::string& command);

// Writes `scriptLines` (one JSON object each) to a file in `work` and runs
// `looptroupe --headless --data-dir <dataDir> --script ... --trace ... <extraArgs>`.
GameRun RunGame(const std::filesystem::path& work, const std::filesystem::path& dataDir,
                const std::vector<std::string>& scriptLines,
                const std::vector<std::string>& extraArgs = {});

}  // namespace lt::testing
