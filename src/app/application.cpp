/*
 * Carries a run from the command line to its exit code. StartApplication applies the options, then
 * either answers a one-off command with a code or brings up trace, display, audio, scenes and
 * services and fills g_running. RunApplication gives the frame loop one callback that steps a
 * frame and one that stops the application; both work from g_running, so it is filled before the
 * loop starts and emptied at the very end of the stop. Signals, a used-up duration and
 * FailApplication end a run the same way, through QuitApplication.
 */
#include "app/application.hpp"

#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "app/application_quit.hpp"
#include "app/audio_wiring.hpp"
#include "app/automation/automation.hpp"
#include "app/command_line.hpp"
#include "app/content_files_check.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/game_wiring.hpp"
#include "app/presentation.hpp"
#include "app/scenes/scene_builders.hpp"
#include "app/service_wiring.hpp"
#include "content/content_validator.hpp"
#include "platform/data_dir_lock.hpp"
#include "platform/engine.hpp"
#include "platform/frame_loop.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/log.hpp"
#include "platform/main_thread.hpp"
#include "platform/paths.hpp"
#include "platform/random.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/trace.hpp"
#include "platform/wall_clock.hpp"

namespace lt::app {

int ValidateContentCommand(const std::string& dirArgument);

namespace {

// The handler only sets this flag, since little else is allowed inside a signal handler; StepFrame
// picks it up at the start of the next frame.
volatile std::sig_atomic_t g_signalled = 0;

void OnSignal(int) {
    g_signalled = 1;
}

// Every log line goes to the trace, word for word; lines from other threads are handed to
// the main thread first (the trace is written there).
int InstallTraceLogSink() {
    // Taken from the calling thread, so this has to be called on the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    return platform::Log::AddSink([mainThread](platform::LogLevel level, std::string_view text) {
        // The text is copied into the fields because a posted line is written later, when the view
        // may no longer point at anything.
        nlohmann::json fields = {{"level", platform::LogLevelName(level)},
                                 {"text", std::string(text)}};
        if (std::this_thread::get_id() == mainThread) {
            platform::Trace::Emit("log", fields);
        } else {
            platform::MainThread::Post([fields] { platform::Trace::Emit("log", fields); });
        }
    });
}

// Exit code of the first FailApplication call, 0 while there was none; StopApplication reads and
// clears it.
int g_failExitCode = 0;

bool ApplyOptions(const Options& o) {
    if (!o.dataDir.empty()) platform::Paths::SetDataDir(o.dataDir);
    if (!o.contentDir.empty()) platform::Paths::SetContentDir(o.contentDir);
    // Only checking the content needs no data folder of its own.
    if (!o.validateContent) {
        std::string error;
        if (!platform::DataDirLock::Acquire(platform::Paths::DataDir(), &error)) {
            std::cerr << "looptroupe: " << error << '\n';
            return false;
        }
    }
    // Comes after the folders are set, as both paths are built from them. The results of these two
    // merges are ignored, while a --settings file that cannot be merged ends the start.
    platform::Settings::MergeFile(platform::Paths::ContentDir() / "settings.json");
    platform::Settings::MergeFile(platform::Paths::DataDir() / "settings.json");
    if (!o.settingsFile.empty() && !platform::Settings::MergeFile(o.settingsFile, true)) {
        std::cerr << "looptroupe: --settings '" << o.settingsFile << "' cannot be used\n";
        return false;
    }
    platform::Random::InitState(o.seed);
    if (!o.clock.empty()) {
        auto moment = platform::WallClock::ParseIso8601(o.clock);
        if (!moment) {
            std::cerr << "looptroupe: --clock needs an ISO-8601 date-time that exists, from 1678 "
                         "to 2262 with an offset up to 14:00, got '"
                      << o.clock << "'\n";
            return false;
        }
        platform::WallClock::Set(*moment);
    }
    if (o.verbose) platform::Log::SetConsoleLevel(platform::LogLevel::Debug);
    return true;
}

// One frame; false once the game has asked to quit.
bool StepFrame(const Options& o, platform::VirtualClock& clock, double& ran) {
    if (platform::Engine::QuitRequested()) return false;
    // The quit is requested here but the frame still runs to its end, and the return below then
    // reports it.
    if (g_signalled) {
        g_signalled = 0;
        QuitApplication();
    }
    double dt = o.headless ? clock.NextDelta() : Presentation::FrameDelta();
    // Headless frames run as fast as they can; while a scene loads on the loader thread
    // they keep to real time instead, as the player's frames would.
    if (o.headless && platform::SceneManager::IsLoadingInBackground())
        std::this_thread::sleep_for(std::chrono::duration<double>(dt));
    platform::Engine::Step(dt);
    ran += dt;
    // A script run ignores the duration, and 0 means no limit. With a duration of 2 and steps of
    // 0.5 the fourth frame brings ran to 2 and quits.
    if (o.script.empty() && o.duration > 0 && ran >= o.duration) QuitApplication();
    return !platform::Engine::QuitRequested();
}

}  // namespace

// --validate-content [DIR]: every fault with its file and field, exit 1 when there is any.
int ValidateContentCommand(const std::string& dirArgument) {
    std::filesystem::path dir =
        dirArgument.empty() ? platform::Paths::ContentDir() : std::filesystem::path(dirArgument);
    auto errors = ValidateContent(dir);
    for (auto& e : CheckContentFiles(dir)) errors.push_back(std::move(e));
    for (const auto& e : errors) std::cout << e.ToString() << '\n';
    if (errors.empty()) std::cout << "Content in " << dir.string() << " is valid\n";
    return errors.empty() ? 0 : 1;
}

void QuitApplication() {
    platform::Engine::SendApplicationQuit();
    platform::Engine::RequestQuit();
}

void FailApplication(const std::string& message, int exitCode) {
    std::cerr << "looptroupe: " << message << '\n';
    // The first failure wins: code 3 followed by code 4 leaves 3.
    if (g_failExitCode == 0) g_failExitCode = exitCode;
    QuitApplication();
}

namespace {

// The run started by StartApplication.
struct Running {
    Options options;
    int logSink = -1;
};
// Filled only once every start step has succeeded; while it is empty StopApplication does nothing
// and returns 0.
std::optional<Running> g_running;

}  // namespace

// Returns an exit code when the run is already over, or nothing when the frame loop should take
// over.
std::optional<int> StartApplication(int argc, char** argv) {
    Options options;
    if (auto code = ParseCommandLine(argc, argv, options)) return *code;
    if (!ApplyOptions(options)) {
        // The lock may already be held, because options checked after it can fail too.
        platform::DataDirLock::Release();
        return 2;
    }
    if (options.listNotifications) return ListNotifications();
    if (options.validateContent) return ValidateContentCommand(*options.validateContent);

    if (!options.trace.empty()) {
        std::string error;
        if (!platform::Trace::Open(options.trace, &error)) {
            std::cerr << "looptroupe: " << error << '\n';
            return 2;
        }
    }
    int sink = InstallTraceLogSink();
    // The sink goes before the trace closes, so no log line is sent to a closed trace. A step that
    // fails later shuts down what was started before it, then calls this.
    auto fail = [sink](const std::string& message) {
        std::cerr << "looptroupe: " << message << '\n';
        platform::Log::RemoveSink(sink);
        platform::Trace::Close();
        return 2;
    };
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::string displayError;
    if (!Presentation::Init(options, &displayError)) return fail(displayError);
    std::string audioError;
    if (!WireAudio(options, &audioError)) {
        Presentation::Shutdown();
        return fail(audioError);
    }
    RegisterScenes();
    Automation::RegisterBuiltins();
    RegisterGame();
    WireServices(options);
    if (!options.script.empty()) {
        std::string error;
        if (!Automation::Launch(options.script, true, &error)) {
            ShutdownAudio();
            Presentation::Shutdown();
            return fail(error);
        }
    }

    platform::SceneManager::LoadScene(options.gallery ? Gallery::Register() : FirstScene());
    // The options are moved away here, so everything that reads the local copy has to come
    // earlier.
    g_running = Running{std::move(options), sink};
    return std::nullopt;
}

int StopApplication() {
    if (!g_running) return 0;
    int exitCode = 0;
    // A script's own code comes first, then 1 for an incomplete trace, then the FailApplication
    // code. A script ending with 5 after a failure with 3 gives 5; a script ending with 0 gives 3.
    if (auto* automation = Automation::Current()) exitCode = automation->exitCode();
    platform::SceneManager::UnloadAll();
    ShutdownAudio();
    Presentation::Shutdown();
    platform::PlayerPrefs::Close();
    // Removed only after the shutdown steps above, so what they log on this thread still reaches
    // the trace.
    platform::Log::RemoveSink(g_running->logSink);
    if (!platform::Trace::Close()) {
        std::cerr << "looptroupe: the trace '" << g_running->options.trace
                  << "' could not be written in full\n";
        if (exitCode == 0) exitCode = 1;
    }
    if (g_failExitCode != 0 && exitCode == 0) exitCode = g_failExitCode;
    // Cleared so that another start in the same process does not inherit the old failure.
    g_failExitCode = 0;
    platform::DataDirLock::Release();
    g_running.reset();
    return exitCode;
}

int RunApplication(int argc, char** argv) {
    if (auto done = StartApplication(argc, argv)) return *done;
    // Kept for the whole run: in a browser the frames go on after this function returns.
    static std::optional<platform::VirtualClock> clock;
    static double ran = 0;
    const Options& o = g_running->options;
    clock.emplace(o.fps, o.frameJitterMs, o.seed);
    ran = 0;
    // The callbacks capture nothing and reach only static state, since the locals here may be gone
    // when they run.
    return platform::FrameLoop::Run([] { return StepFrame(g_running->options, *clock, ran); },
                                    [] { return StopApplication(); });
}

}  // namespace lt::app
