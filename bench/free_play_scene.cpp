// The whole game in free play, headless and in this process: the frame cost of the Gameplay scene
// with every performer playing (seven skeletons animating on their beats, every track button, the
// play screen, the audio mixed in lock-step) as a ratio against an empty frame, and drawn by the
// software renderer at 1280x720 as a ratio against a full-screen clear of the same target; and
// how long the Gameplay scene takes to load from the tap on an album card until its play screen is
// up, as a ratio against loading the home scene in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/application.hpp"
#include "content/config_manager.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/track_button.hpp"
#include "platform/engine.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/scene_manager.hpp"
#include "platform/ui/render_pipeline.hpp"
#include "player/game_manager.hpp"
#include "run_times.hpp"
#include "ui/gui_manager.hpp"

namespace {

using namespace lt;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// One frame as the headless game runs it: while a scene loads on the loader thread the frames
// keep to real time.
void Frame() {
    if (platform::SceneManager::IsLoadingInBackground())
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    platform::Engine::Step(kFrame);
}

bool PanelUp(UiPanelType panel) {
    return GUIManager::Exists() && GUIManager::Instance()->IsOpen(panel);
}

// Steps frames until `panel` is open in a loaded `scene`; false after a minute of game time.
bool StepUntil(const char* scene, UiPanelType panel) {
    for (int i = 0; i < 3600; ++i) {
        platform::Scene* active = platform::SceneManager::GetActiveScene();
        if (active->isLoaded() && active->name() == scene &&
            !platform::SceneManager::IsLoadingInBackground() && PanelUp(panel))
            return true;
        Frame();
    }
    std::fprintf(stderr, "the %s scene did not come up\n", scene);
    return false;
}

const AlbumConfig& FirstAlbum() {
    return ConfigManager::Instance()->Database()->Albums().albumConfigs.front();
}

// The game started once, on a fresh data folder with the hints already seen and no ads filled,
// and brought to its home screen.
void StartGame() {
    static bool started = false;
    if (started) return;
    started = true;
    platform::Engine::Reset();
    const auto work =
        std::filesystem::temp_directory_path() / ("lt-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    std::ofstream(work / "settings.json") << R"({"ads":{"sim":{"fill":0}}})";
    std::vector<std::string> args = {"looptroupe",
                                     "--headless",
                                     "--offline",
                                     "--data-dir",
                                     (work / "data").string(),
                                     "--settings",
                                     (work / "settings.json").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    if (auto code = app::StartApplication(static_cast<int>(argv.size()), argv.data())) {
        std::fprintf(stderr, "the game did not start (exit %d)\n", *code);
        std::exit(1);
    }
    if (!StepUntil("Main", UiPanelType::MainScreen)) std::exit(1);
    UserData& user = GameManager::Instance()->data.user;
    for (TutId tut : {TutId::Tut1, TutId::Tut2, TutId::CampaignTut0}) user.ExecuteTut(tut);
}

// The first Gameplay load reads the album's sounds and pictures.
double g_firstGameplayLoad = 0;
// Of the last drawn-frame run: frames drawn, and those that redrew the kept parts whole.
int g_keptRedrawn = 0, g_drawnFrames = 0;

// Seconds from asking for a scene until its panel is up.
double TimedLoad(void (*ask)(), const char* scene, UiPanelType panel) {
    const auto start = Clock::now();
    ask();
    if (!StepUntil(scene, panel)) std::exit(1);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (std::string(scene) == "Gameplay" && g_firstGameplayLoad == 0) g_firstGameplayLoad = seconds;
    return seconds;
}
void AskHome() {
    GameManager::Instance()->LoadHome();
}
void AskFreePlay() {
    GameManager::Instance()->PlayAlbum(FirstAlbum());
}

void BM_EmptyFrame(benchmark::State& state) {
    platform::Engine::Reset();
    platform::SceneDefinition empty;
    empty.buildIndex = 0;
    empty.name = "Empty";
    platform::SceneManager::Register(empty);
    platform::SceneManager::LoadScene(0);
    for (auto _ : state) platform::Engine::Step(kFrame);
    platform::Engine::Reset();
}

void BM_HomeSceneLoad(benchmark::State& state) {
    StartGame();
    for (auto _ : state) {
        state.PauseTiming();
        if (platform::SceneManager::GetActiveScene()->name() != std::string("Gameplay"))
            TimedLoad(AskFreePlay, "Gameplay", UiPanelType::PlayScreen);
        state.ResumeTiming();
        state.SetIterationTime(TimedLoad(AskHome, "Main", UiPanelType::MainScreen));
    }
}

void BM_GameplaySceneLoad(benchmark::State& state) {
    StartGame();
    for (auto _ : state) {
        state.PauseTiming();
        if (platform::SceneManager::GetActiveScene()->name() != std::string("Main"))
            TimedLoad(AskHome, "Main", UiPanelType::MainScreen);
        state.ResumeTiming();
        state.SetIterationTime(TimedLoad(AskFreePlay, "Gameplay", UiPanelType::PlayScreen));
    }
}

// Every performer given a track by a tap on its button, past the performers' enter motions.
void EveryPerformerPlaying() {
    StartGame();
    if (platform::SceneManager::GetActiveScene()->name() != std::string("Gameplay"))
        TimedLoad(AskFreePlay, "Gameplay", UiPanelType::PlayScreen);
    for (const auto& button : PlayScreen::Instance()->TrackButtons())
        if (button) button->TryAssignToIdleCharacter();
    for (int i = 0; i < 180; ++i) platform::Engine::Step(kFrame);
}

// A headless frame: the game's update, animation, UI layout and audio, without drawing.
void BM_FreePlayFrame(benchmark::State& state) {
    EveryPerformerPlaying();
    for (auto _ : state) platform::Engine::Step(kFrame);
}

// The same frame drawn as well, by the software renderer at 1280x720, as the game draws it frame
// after frame (a second of frames drawn first, as a window would have).
void BM_FreePlayFrameDrawn(benchmark::State& state) {
    EveryPerformerPlaying();
    for (int i = 0; i < 60; ++i) {
        platform::Engine::Step(kFrame);
        platform::RenderPipeline::RenderFrame();
    }
    int keptRedrawn = 0, frames = 0;
    for (auto _ : state) {
        platform::Engine::Step(kFrame);
        platform::RenderPipeline::RenderFrame();
        keptRedrawn += platform::RenderPipeline::LastFrameCache().redrewKept ? 1 : 0;
        ++frames;
    }
    g_keptRedrawn = keptRedrawn;
    g_drawnFrames = frames;
}

// What every drawn frame costs at least: clearing the whole of the same target.
void BM_FullScreenClear(benchmark::State& state) {
    EveryPerformerPlaying();
    platform::Renderer* renderer = platform::GraphicsDevice::Current();
    for (auto _ : state) renderer->Clear(platform::Color::FromRgb(0x1d1a2f));
}

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_HomeSceneLoad)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplaySceneLoad)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreePlayFrame);
BENCHMARK(BM_FullScreenClear);
// Six seconds of drawing are over half a minute of the song, so the mean holds all of its parts.
BENCHMARK(BM_FreePlayFrameDrawn)->MinTime(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    // A line for each measurement that ran (a --benchmark_filter may leave some out).
    const double frame = times.Seconds("BM_FreePlayFrame");
    const double drawn = times.Seconds("BM_FreePlayFrameDrawn");
    const double load = times.Seconds("BM_GameplaySceneLoad");
    if (times.Ratio("BM_FreePlayFrame", "BM_EmptyFrame") > 0)
        std::printf(
            "free-play frame / empty frame = %.1fx (%.3f ms per frame, %.1f %% of a 60 fps "
            "frame)\n",
            times.Ratio("BM_FreePlayFrame", "BM_EmptyFrame"), frame * 1e3, frame / kFrame * 100);
    if (drawn > 0) {
        const auto& kept = platform::RenderPipeline::LastFrameCache();
        std::printf(
            "last drawn frame: %d draw calls, %d triangles; %d parts kept, %d drawn over them; "
            "kept picture drawn again in %d of %d frames\n",
            platform::RenderPipeline::LastStats().drawCalls,
            platform::RenderPipeline::LastStats().triangles, kept.keptParts, kept.drawnParts,
            g_keptRedrawn, g_drawnFrames);
    }
    if (times.Ratio("BM_FreePlayFrameDrawn", "BM_FullScreenClear") > 0)
        std::printf(
            "drawn free-play frame (software renderer, 1280x720) / full-screen clear = %.1fx "
            "(%.2f ms per drawn frame, %.2f ms of it drawing; %.3f ms per clear)\n",
            times.Ratio("BM_FreePlayFrameDrawn", "BM_FullScreenClear"), drawn * 1e3,
            (drawn - frame) * 1e3, times.Seconds("BM_FullScreenClear") * 1e3);
    else if (drawn > 0)
        std::printf("drawn free-play frame (software renderer) = %.2f ms\n", drawn * 1e3);
    if (times.Ratio("BM_GameplaySceneLoad", "BM_HomeSceneLoad") > 0)
        std::printf(
            "Gameplay scene load / home scene load = %.2fx (%.0f ms from the tap to the play "
            "screen; "
            "%.0f ms the first time, reading the album)\n",
            times.Ratio("BM_GameplaySceneLoad", "BM_HomeSceneLoad"), load * 1e3,
            g_firstGameplayLoad * 1e3);
    const int exitCode = app::StopApplication();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("lt-bench-" + std::to_string(::getpid())));
    return exitCode;
}
