/*
 * Plays a script of JSON lines inside the running game, one command at a time. Launch reads and
 * parses the whole file, then puts the component on a persistent object; its Start begins the Run
 * coroutine, which looks up each line's command in a shared registry and awaits it. Commands
 * report trouble through the CommandContext they are given, and Run turns that into a log entry,
 * exit code 1 and a quit. Commands, conditions, dump sections and tree annotators live in that
 * same registry, so they have to be registered before a script needs them.
 */
#include "app/automation/automation.hpp"

#include <fstream>

#include "app/application_quit.hpp"
#include "app/automation/monkey.hpp"
#include "app/automation/script_text.hpp"
#include "foundation/type_name.hpp"
#include "platform/bounded_file.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/object_path.hpp"
#include "platform/routine_faults.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/wall_clock.hpp"

namespace lt::app {
namespace {

// Shared by the static Register functions and the running script. The maps hold one entry for each
// name, so registering a name again replaces the earlier handler, while tree annotators add up and
// run in the order they were registered.
struct Registry {
    std::map<std::string, Automation::Command> commands;
    std::map<std::string, Automation::Condition> conditions;
    std::map<std::string, Automation::DumpSection> dumpSections;
    std::vector<Automation::TreeAnnotator> treeAnnotators;
    platform::Ref<Automation> current;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

bool WriteJsonFile(const std::string& path, const nlohmann::json& value, CommandContext& ctx) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        ctx.Fail("cannot write '" + path + "'");
        return false;
    }
    out << value.dump(2) << '\n';
    return true;
}

// Describes an object and, by recursion, everything below it. The node carries "rect" for a
// RectTransform and "position" for other transforms, and "children" is left out when there are
// none, so a reader must not count on these keys.
nlohmann::json TreeOf(platform::GameObject* go) {
    nlohmann::json node;
    node["name"] = go->name();
    node["active"] = go->activeSelf();
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : go->components()) comps.push_back(DemangledTypeName(typeid(*c).name()));
    node["components"] = comps;
    if (auto* rt = dynamic_cast<platform::RectTransform*>(go->transform())) {
        platform::Rect r = rt->WorldRect();
        node["rect"] = {r.x, r.y, r.width, r.height};
    } else {
        auto p = go->transform()->position();
        node["position"] = {p.x, p.y, p.z};
    }
    // Annotators run after the basic fields are set and before the children are added, so they can
    // add to or overwrite the basic fields.
    for (auto& annotate : Reg().treeAnnotators) annotate(go, node);
    nlohmann::json children = nlohmann::json::array();
    for (auto* child : go->transform()->children()) children.push_back(TreeOf(child->gameObject()));
    if (!children.empty()) node["children"] = children;
    return node;
}

platform::Coroutine WaitCommand(const nlohmann::json& line, CommandContext& ctx) {
    double seconds = 0;
    // Run and RunLine pick this command by its "wait" key, so the member exists here.
    // OptionalSeconds then checks the range.
    if (!line["wait"].is_number()) {
        ctx.Fail("\"wait\" needs a number of seconds >= 0");
        co_return;
    }
    if (!OptionalSeconds(line, "wait", 0, seconds, ctx)) co_return;
    co_await platform::WaitForSecondsRealtime(seconds);
}

platform::Coroutine WaitUntilCommand(const nlohmann::json& line, CommandContext& ctx) {
    const auto& what = line["wait_until"];
    if (!what.is_object() || what.size() != 1) {
        ctx.Fail("\"wait_until\" needs one condition, e.g. {\"scene\": \"Main\"}");
        co_return;
    }
    std::string key = what.begin().key();
    auto it = Reg().conditions.find(key);
    if (it == Reg().conditions.end()) {
        ctx.Fail("unknown wait_until condition \"" + key + "\"");
        co_return;
    }
    double timeout = 30;
    if (!OptionalSeconds(line, "timeout", 30, timeout, ctx)) co_return;
    // Unscaled time keeps the timeout running when the game's time scale is 0. With a timeout of 5
    // begun at 12.0 the deadline is 17.0.
    double deadline = platform::Time::unscaledTime() + timeout;
    const nlohmann::json argument = what.begin().value();
    while (true) {
        // The condition is tested before the deadline, so a timeout of 0 still gets one test, and
        // a condition that becomes true on the last frame counts as reached.
        if (it->second(argument, ctx)) co_return;
        // A malformed argument ends the wait at once instead of using up the timeout.
        if (ctx.failed()) co_return;
        if (platform::Time::unscaledTime() >= deadline) {
            ctx.Fail("timed out after " + std::to_string(timeout) + " s waiting for " +
                     what.dump());
            co_return;
        }
        co_await platform::NextFrame();
    }
}

platform::Coroutine AppCommand(const nlohmann::json& line, CommandContext& ctx) {
    std::string what = line["app"].is_string() ? line["app"].get<std::string>() : "";
    if (what == "pause")
        platform::Engine::SendApplicationPause(true);
    else if (what == "resume")
        platform::Engine::SendApplicationPause(false);
    else if (what == "focus_lost")
        platform::Engine::SendApplicationFocus(false);
    else if (what == "focus_gained")
        platform::Engine::SendApplicationFocus(true);
    else if (what == "quit")
        QuitApplication();
    else
        ctx.Fail("\"app\" must be pause, resume, focus_lost, focus_gained or quit");
    co_await platform::NextFrame();
}

platform::Coroutine DumpCommand(const nlohmann::json& line, CommandContext& ctx) {
    if (!line["dump"].is_string()) {
        ctx.Fail("\"dump\" needs a file name");
        co_return;
    }
    WriteJsonFile(line["dump"].get<std::string>(), Automation::Dump(), ctx);
    co_return;
}

platform::Coroutine DumpTreeCommand(const nlohmann::json& line, CommandContext& ctx) {
    if (!line["dump_tree"].is_string()) {
        ctx.Fail("\"dump_tree\" needs a file name");
        co_return;
    }
    nlohmann::json roots = nlohmann::json::array();
    for (auto* scene :
         {platform::SceneManager::GetActiveScene(), platform::SceneManager::PersistentScene()})
        for (auto* go : scene->rootObjects()) roots.push_back(TreeOf(go));
    WriteJsonFile(line["dump_tree"].get<std::string>(), roots, ctx);
    co_return;
}

platform::Coroutine SetClockCommand(const nlohmann::json& line, CommandContext& ctx) {
    auto text = line["set_clock"].is_string() ? line["set_clock"].get<std::string>() : "";
    auto moment = platform::WallClock::ParseIso8601(text);
    if (!moment) {
        ctx.Fail("\"set_clock\" needs an ISO-8601 date-time, got '" + text + "'");
        co_return;
    }
    platform::WallClock::Set(*moment);
    co_return;
}

}  // namespace

bool OptionalSeconds(const nlohmann::json& line, const char* key, double fallback, double& out,
                     CommandContext& ctx) {
    auto it = line.find(key);
    if (it == line.end()) {
        out = fallback;
        return true;
    }
    double value = it->is_number() ? it->get<double>() : -1;
    // Written as !(value >= 0) so that a NaN is refused too, which value < 0 would let through.
    // The limit itself is allowed: 86400 passes and 86401 fails. On failure out keeps its old
    // value.
    if (!it->is_number() || !(value >= 0) || value > kMaxCommandSeconds) {
        ctx.Fail("\"" + std::string(key) + "\" needs a number of seconds from 0 to " +
                 std::to_string(static_cast<long long>(kMaxCommandSeconds)) + ", got " +
                 it->dump());
        return false;
    }
    out = value;
    return true;
}

void Automation::RegisterCommand(const std::string& key, Command command) {
    Reg().commands[key] = std::move(command);
}

void Automation::RegisterTreeAnnotator(TreeAnnotator annotator) {
    Reg().treeAnnotators.push_back(std::move(annotator));
}

void Automation::RegisterCondition(const std::string& key, Condition condition) {
    Reg().conditions[key] = std::move(condition);
}

void Automation::RegisterDumpSection(const std::string& key, DumpSection section) {
    Reg().dumpSections[key] = std::move(section);
}

nlohmann::json Automation::Dump() {
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = platform::SceneManager::GetActiveScene()->name();
    out["time_scale"] = platform::Time::timeScale();
    out["time"] = platform::Time::time();
    out["frame"] = platform::Time::frameCount();
    // Sections are written last, so one registered as "time" would replace the built-in field of
    // that name.
    for (auto& [key, section] : Reg().dumpSections) out[key] = section();
    return out;
}

void Automation::RegisterBuiltins() {
    RegisterCommand("wait", WaitCommand);
    RegisterCommand("wait_until", WaitUntilCommand);
    RegisterCommand("app", AppCommand);
    RegisterCommand("dump", DumpCommand);
    RegisterCommand("dump_tree", DumpTreeCommand);
    RegisterCommand("set_clock", SetClockCommand);
    Monkey::Register();
    RegisterCondition("scene", [](const nlohmann::json& arg, CommandContext& ctx) {
        if (!arg.is_string()) {
            ctx.Fail("the scene condition needs a scene name");
            return false;
        }
        auto* scene = platform::SceneManager::GetActiveScene();
        return scene->isLoaded() && scene->name() == arg.get<std::string>();
    });
    RegisterCondition("exists", [](const nlohmann::json& arg, CommandContext& ctx) {
        if (!arg.is_string()) {
            ctx.Fail("the exists condition needs a PATH");
            return false;
        }
        std::string error;
        auto* go = platform::ObjectPath::Find(arg.get<std::string>(), &error);
        // No object and no error means not there yet, so the wait goes on; an error from the path
        // lookup fails the command.
        if (!error.empty()) ctx.Fail(error);
        return go != nullptr;
    });
    // True once no active object matches any of the PATHs (one PATH or a list of them).
    RegisterCondition("gone", [](const nlohmann::json& arg, CommandContext& ctx) {
        std::vector<std::string> paths;
        if (arg.is_string()) paths.push_back(arg.get<std::string>());
        if (arg.is_array())
            for (const auto& p : arg)
                if (p.is_string()) paths.push_back(p.get<std::string>());
        // Non-string items were skipped above, so a shorter paths list reveals them: ["A", 3]
        // gives 1 path for 2 items and is refused, as is an empty list.
        if (paths.empty() || (arg.is_array() && paths.size() != arg.size())) {
            ctx.Fail("the gone condition needs a PATH or a list of PATHs");
            return false;
        }
        for (const std::string& path : paths) {
            std::string error;
            auto* go = platform::ObjectPath::Find(path, &error);
            if (!error.empty()) {
                ctx.Fail(error);
                return false;
            }
            if (go) return false;
        }
        return true;
    });
}

Automation* Automation::Launch(const std::string& scriptPath, bool quitWhenDone,
                               std::string* error) {
    auto file = platform::ReadBoundedFile(scriptPath, kMaxScriptBytes);
    if (file.status != platform::FileReadStatus::Ok) {
        if (error) *error = "cannot read the script: " + file.error;
        return nullptr;
    }
    std::vector<std::pair<int, nlohmann::json>> lines;
    // The whole script is parsed before anything is created, so a bad line near the end stops the
    // run before its first command.
    if (!ParseScriptText(file.text, scriptPath, lines, error)) return nullptr;
    auto* go = platform::GameObject::Create("(automation)");
    // Keeps the script running when a command or the game changes the scene.
    platform::GameObject::DontDestroyOnLoad(go);
    auto* automation = go->AddComponent<Automation>();
    // Start launches Run, which reads these fields, so they must be set before Start is called.
    automation->_path = scriptPath;
    automation->_lines = std::move(lines);
    automation->_quitWhenDone = quitWhenDone;
    Reg().current = automation;
    return automation;
}

// The line is taken by value so that the coroutine owns it across frames; ctx is a reference and
// must outlive the routine. Failures are only put in ctx: unlike Run, this neither logs nor quits,
// and leaves that to the caller.
platform::Coroutine Automation::RunLine(CommandContext& ctx, nlohmann::json line) {
    for (auto it = line.begin(); it != line.end(); ++it) {
        auto found = Reg().commands.find(it.key());
        // Keys that name no command are left for the command to read as parameters: in {"timeout":
        // 5, "wait_until": ...} the first is passed over.
        if (found == Reg().commands.end()) continue;
        auto faults = platform::RoutineFaultsSoFar().count;
        co_await found->second(line, ctx);
        if (!ctx.failed() && platform::RoutineFaultsSoFar().count != faults)
            ctx.Fail("the command " + line.dump() +
                     " stopped with an error: " + platform::RoutineFaultsSoFar().last);
        co_return;
    }
    ctx.Fail("unknown command " + line.dump());
}

Automation* Automation::Current() {
    return Reg().current.get();
}

void Automation::Start() {
    StartCoroutine(Run());
}

platform::Coroutine Automation::Run() {
    // number and line refer into _lines and are held across co_await, so _lines must not change
    // while the script runs. Each line gets a fresh context, so no error carries over.
    for (auto& [number, line] : _lines) {
        CommandContext ctx;
        ctx.line = number;
        const Command* command = nullptr;
        std::string name;
        for (auto it = line.begin(); it != line.end() && !command; ++it) {
            auto found = Reg().commands.find(it.key());
            if (found != Reg().commands.end()) {
                // This pointer is used across frames; std::map keeps its elements in place when
                // others are added.
                command = &found->second;
                name = it.key();
            }
        }
        if (!command) {
            ctx.Fail("unknown command " + line.dump());
        } else {
            platform::Trace::Emit("script", {{"line", number}, {"command", name}});
            // A command's routine that stops by an error fails the run like a refused command.
            auto faults = platform::RoutineFaultsSoFar().count;
            co_await (*command)(line, ctx);
            if (!ctx.failed() && platform::RoutineFaultsSoFar().count != faults)
                ctx.Fail("the command stopped with an error: " +
                         platform::RoutineFaultsSoFar().last);
        }
        if (ctx.failed()) {
            platform::Log::Error("Script " + _path + ":" + std::to_string(number) + ": " +
                                 ctx.error);
            // A failure quits even when _quitWhenDone is false, and the remaining lines do not
            // run.
            _exitCode = 1;
            _finished = true;
            QuitApplication();
            co_return;
        }
    }
    _finished = true;
    if (_quitWhenDone) QuitApplication();
}

}  // namespace lt::app
