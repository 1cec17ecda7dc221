/*
 * Runs shell commands and turns what they leave behind into data a test can query. RunGame writes
 * the script lines to a file, builds one quoted command line around the game binary and passes it
 * to RunCommand, which reads the output through a pipe and fills in the exit code. RunGame then
 * parses the trace file into GameRun::trace, and Events and Find search that by its "ev" field.
 * TempDir owns a scratch folder of the kind RunGame needs for its `work` argument.
 */
#include "support/game_run.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>

namespace lt::testing {

// Single quotes have no escape inside single quotes, so a quote in the text closes the string,
// adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

GameRun RunCommand(const std::string& command) {
    GameRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.output.append(buffer.data(), n);
        int status = pclose(pipe);
        // The raw status is encoded, so the code is extracted just for a normal exit. If popen
        // fails, the default of -1 stays as well.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

std::vector<nlohmann::json> GameRun::Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
        if (line.value("ev", "") == ev) out.push_back(line);
    return out;
}

int GameRun::Find(const std::string& ev, const std::string& field,
                  const nlohmann::json& value) const {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].value("ev", "") != ev) continue;
        // The contains check must come first: operator[] on a const json requires that the key
        // exists.
        if (field.empty() || (trace[i].contains(field) && trace[i][field] == value))
            return static_cast<int>(i);
    }
    return -1;
}

TempDir::TempDir() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() /
            ("lt-e2e-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

GameRun RunGame(const std::filesystem::path& work, const std::filesystem::path& dataDir,
                const std::vector<std::string>& scriptLines,
                const std::vector<std::string>& extraArgs) {
    static int counter = 0;
    // Numbered across the whole process, so runs sharing one `work` folder get separate files.
    std::string tag = std::to_string(++counter);
    auto script = work / ("script" + tag + ".jsonl");
    auto trace = work / ("trace" + tag + ".jsonl");
    {
        // The inner scope closes and flushes the script before the game is started on it.
        std::ofstream out(script);
        for (const auto& line : scriptLines) out << line << '\n';
    }
    std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ") +
                          Quote(LT_GAME_BINARY) + " --headless --data-dir " +
                          Quote(dataDir.string()) + " --script " + Quote(script.string()) +
                          " --trace " + Quote(trace.string());
    for (const auto& a : extraArgs) command += " " + Quote(a);
    command += " 2>&1";
    GameRun run = RunCommand(command);
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        try {
            run.trace.push_back(nlohmann::json::parse(line));
        } catch (const std::exception&) {
            // A broken line becomes an event of its own, so later lines are still read and the
            // order is kept.
            run.trace.push_back({{"ev", "unparsable"}, {"text", line}});
        }
    }
    return run;
}

}  // namespace lt::testing
