#pragma once
// Runs an automation script (JSON Lines, one command per line, each finishing before the next)
// on the frame loop. Subsystems add their commands, wait conditions and dump sections.
//
// A command that cannot be done fails the run: the message names the script line, the process
// exits non-zero. When the script has run out the game quits through its normal quit path.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/coroutine.hpp"

namespace lt::app {

struct CommandContext {
    int line = 0;
    std::string error;  // set by a command that failed
    void Fail(std::string message) { error = std::move(message); }
    bool failed() const { return !error.empty(); }
};

// The longest wait, timeout, hold or stroke a command takes, in seconds (a day).
inline constexpr double kMaxCommandSeconds = 86400;
// Reads an optional number of seconds, 0 to kMaxCommandSeconds; a member of the wrong type or
// out of range fails the command naming it.
bool OptionalSeconds(const nlohmann::json& line, const char* key, double fallback, double& out,
                     CommandContext& ctx);

class Automation : public platform::Component {
public:
    // A command runs as a routine over as many frames as it needs.
    using Command =
        std::function<platform::Coroutine(const nlohmann::json& line, CommandContext& ctx)>;
    // A wait_until condition: true when reached; may set ctx.error for a malformed argument.
    using Condition = std::function<bool(const nlohmann::json& argument, CommandContext& ctx)>;
    using DumpSection = std::function<nlohmann::json()>;

    static void RegisterCommand(const std::string& key, Command command);
    static void RegisterCondition(const std::string& key, Condition condition);
    static void RegisterDumpSection(const std::string& key, DumpSection section);
    // Adds fields to each object's node of dump_tree (the presentation adds screen rectangles).
    using TreeAnnotator = std::function<void(platform::GameObject* object, nlohmann::json& node)>;
    static void RegisterTreeAnnotator(TreeAnnotator annotator);
    static nlohmann::json Dump();

    static constexpr std::size_t kMaxScriptBytes = 16u << 20;
    // Reads the script and starts running it on a persistent object. Returns nullptr (with a
    // message) when the file cannot be read or a line is not a JSON object.
    static Automation* Launch(const std::string& scriptPath, bool quitWhenDone, std::string* error);

    // Runs one command line as a script line would (the monkey drives the game with these).
    static platform::Coroutine RunLine(CommandContext& ctx, nlohmann::json line);

    bool finished() const { return _finished; }
    int exitCode() const { return _exitCode; }
    static Automation* Current();

    // The built-in commands (wait, wait_until, app, dump, dump_tree, set_clock).
    static void RegisterBuiltins();

protected:
    void Start() override;

private:
    platform::Coroutine Run();
    std::string _path;
    std::vector<std::pair<int, nlohmann::json>> _lines;
    bool _quitWhenDone = true;
    bool _finished = false;
    int _exitCode = 0;
};

}  // namespace lt::app
