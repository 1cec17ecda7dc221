/*
 * Owns the display and ties input, tweens and drawing to the engine's frame through three hooks.
 * Init opens the display before it adds the hooks, since they use it without testing it.
 * Screenshot requests wait in the shared state until the render hook has drawn a frame, which it
 * then reads back and saves. Shutdown takes the parts down again, hooks first and display last.
 */
#include "app/presentation.hpp"

#include <filesystem>
#include <memory>
#include <vector>

#include "app/application_quit.hpp"
#include "app/automation/input_commands.hpp"
#include "app/command_line.hpp"
#include "platform/engine.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/log.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/sdl/sdl_display.hpp"
#include "platform/sdl/sdl_haptics.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/time.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/render_pipeline.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::app {
namespace {

// The done callback may be empty; it is tested before it is called.
struct PendingShot {
    std::string path;
    std::function<void(bool, const std::string&)> done;
};

// One instance for the process, reached through S(). A non-null display is what Active() reports.
struct State {
    std::unique_ptr<platform::SdlDisplay> display;
    std::vector<int> hooks;
    std::vector<PendingShot> shots;
    std::string screenshotDir;
    bool headless = true;
    bool drawEveryFrame = false;
};

State& S() {
    static State state;
    return state;
}

void RenderHook() {
    State& s = S();
    // A window goes through RenderFrame on every frame. A headless run draws only when told to
    // draw every frame or when a screenshot is waiting.
    bool draw = !s.headless || s.drawEveryFrame || !s.shots.empty();
    if (!draw) {
        platform::UiSystem::Rebuild();  // layout and hit areas stay current without drawing
        return;
    }
    // A presented window frame cannot be read back: a screenshot draws its frame again.
    if (!s.headless && !s.shots.empty()) platform::RenderPipeline::DrawNextFrameWhole();
    platform::RenderPipeline::RenderFrame();
    if (!s.shots.empty()) {
        std::vector<PendingShot> shots;
        // The queue is emptied before any callback runs, so a done that asks for another
        // screenshot adds it to a later frame instead of changing the list being walked.
        shots.swap(s.shots);
        platform::PixelImage frame;
        // One read serves all waiting requests: three shots asked for in the same frame become
        // three files of the same image.
        bool read = s.display->renderer().ReadPixels(frame);
        for (auto& shot : shots) {
            std::string error;
            // A failed read skips the save, and the line below supplies the error text for that
            // case.
            bool ok = read && platform::SdlImageIo::SavePng(frame, shot.path, error);
            if (!read) error = "the frame could not be read back";
            if (ok) platform::Log::Info("Screenshot " + shot.path);
            if (shot.done) shot.done(ok, error);
        }
    }
    // Nothing moved: the window keeps showing the frame it has.
    if (!s.headless && platform::RenderPipeline::LastFrameChanged()) s.display->Present();
}

}  // namespace

bool Presentation::Init(const Options& options, std::string* error) {
    State& s = S();
    s.headless = options.headless;
    s.drawEveryFrame = options.drawEveryFrame;
    s.screenshotDir = options.screenshotDir;
    platform::SdlDisplayOptions display;
    display.headless = options.headless;
    std::string why;
    s.display = platform::SdlDisplay::Open(display, &why);
    if (!s.display) {
        if (error)
            *error = options.headless ? "cannot draw offscreen: " + why
                                      : why + "; run with --headless to play without a display";
        return false;
    }
    // The device keeps a plain pointer into the display, so it must be cleared before the display
    // goes; Shutdown does it in that order.
    platform::GraphicsDevice::Set(&s.display->renderer());
    // A player at the window may hold a game controller that rumbles; headless runs have none.
    if (!options.headless) platform::SdlHaptics::Install();
    s.display->onPause = [](bool paused) { platform::Engine::SendApplicationPause(paused); };
    s.display->onFocus = [](bool focused) { platform::Engine::SendApplicationFocus(focused); };
    s.display->onQuit = [] { QuitApplication(); };

    using Phase = platform::Engine::Phase;
    // The display's events are pumped before the queue is processed, so they reach the event
    // system in the same frame.
    s.hooks.push_back(platform::Engine::AddHook(Phase::Input, [] {
        S().display->PumpEvents();
        platform::Input::ProcessQueue(
            [](const platform::InputEvent& e) { platform::EventSystem::current()->Process(e); });
    }));
    // Tweens are given both the scaled and the real frame time, and move after the game's update
    // but before drawing.
    s.hooks.push_back(platform::Engine::AddHook(Phase::AfterUpdate, [] {
        platform::TweenManager::Update(platform::Time::deltaTime(),
                                       platform::Time::unscaledDeltaTime());
    }));
    s.hooks.push_back(platform::Engine::AddHook(Phase::Render, RenderHook));
    InputCommands::Register();
    return true;
}

// The hooks go first, because they would use a display that no longer exists. Screenshots still
// waiting are dropped without a call to done.
void Presentation::Shutdown() {
    State& s = S();
    for (int id : s.hooks) platform::Engine::RemoveHook(id);
    s.hooks.clear();
    s.shots.clear();
    platform::UiSystem::Clear();
    platform::GraphicsDevice::Set(nullptr);
    s.display.reset();
}

bool Presentation::Active() {
    return static_cast<bool>(S().display);
}

// Without a display there is no clock to ask, so each frame counts as a fixed sixtieth of a
// second.
double Presentation::FrameDelta() {
    return S().display ? S().display->NextFrameDelta() : 1.0 / 60.0;
}

// Without a display, done is called at once, before this function returns; otherwise it runs from
// the render hook.
void Presentation::RequestScreenshot(std::string path,
                                     std::function<void(bool, const std::string&)> done) {
    if (!S().display) {
        if (done) done(false, "nothing is being drawn");
        return;
    }
    S().shots.push_back({std::move(path), std::move(done)});
}

// An absolute name is kept as it is. With the folder "shots", the name "a.png" becomes
// "shots/a.png".
std::string Presentation::ScreenshotPath(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute() || S().screenshotDir.empty()) return p.string();
    return (std::filesystem::path(S().screenshotDir) / p).string();
}

}  // namespace lt::app
