/*
 * Builds and tears down a complete interface world around each test, and gives the test ways to
 * act on it and to observe it. SetUp resets engine, time, tweens and singletons before it
 * registers scenes, starts the headless presentation and registers the templates; TearDown undoes
 * this and leaves the base fixture for last. Actions go in as queued pointer events followed by an
 * engine step, because the frame is what processes them. Results come back out of the trace:
 * PanelEvents and SoundsStarted filter its lines by event name.
 */
#include "support/ui_world.hpp"

#include <filesystem>
#include <fstream>

#include "app/command_line.hpp"
#include "app/presentation.hpp"
#include "app/templates/ui_templates.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/audio_assistant.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/engine.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/object_path.hpp"
#include "platform/paths.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/panel_templates.hpp"

namespace lt::testing {

namespace fs = std::filesystem;

namespace {

// Called from both SetUp and TearDown, so neither a previous test nor a later one shares manager
// state with this one.
void ResetSingletons() {
    GUIManager::ResetForTests();
    GameManager::ResetForTests();
    EventGlobalManager::ResetForTests();
    ConfigManager::ResetForTests();
}

}  // namespace

void UiWorld::SetUp() {
    ServicesTest::SetUp();
    platform::Engine::Reset();
    platform::Time::Reset();
    platform::TweenManager::KillAll();
    ResetSingletons();
    const char* names[] = {"Logo", "Splash", "Main", "Gameplay", "Campaign"};
    for (int i = 0; i < 5; ++i) {
        platform::SceneDefinition def;
        def.buildIndex = i;
        def.name = names[i];
        platform::SceneManager::Register(def);
    }
    // Index 1 is "Splash" in the table above, so a test starts outside the "Main" and "Gameplay"
    // scenes.
    platform::SceneManager::LoadScene(1);
    app::Options options;
    options.headless = true;
    std::string error;
    ASSERT_TRUE(app::Presentation::Init(options, &error)) << error;
    platform::EventSystem::current()->Reset();
    platform::Input::Reset();
    // Templates and hooks are emptied before the real ones are registered, so probes registered by
    // an earlier test cannot linger.
    PanelTemplates::Clear();
    GUIManager::ResetHooksForTests();
    app::RegisterUiTemplates();
    ASSERT_TRUE(ConfigManager::Instance()->IsLoaded())
        << "generated content missing: build the content target";
}

void UiWorld::TearDown() {
    platform::TweenManager::KillAll();
    platform::Engine::Reset();
    platform::Time::Reset();
    app::Presentation::Shutdown();
    platform::AudioEngine::Get().Reset();
    PanelTemplates::Clear();
    GUIManager::ResetHooksForTests();
    ResetSingletons();
    ServicesTest::TearDown();
}

GUIManager* UiWorld::Gui() {
    return GUIManager::Instance();
}

void UiWorld::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) platform::Engine::Step(dt);
}

void UiWorld::RunFor(double seconds, double dt) {
    // The 1e-9 absorbs rounding in the summed frame times: twelve frames of 1/60 may add up to
    // slightly less than 0.2 and would otherwise cost a thirteenth. Unscaled time is used so the
    // loop also ends while the time scale is 0.
    double end = platform::Time::unscaledTime() + seconds - 1e-9;
    while (platform::Time::unscaledTime() < end) platform::Engine::Step(dt);
}

platform::GameObject* UiWorld::Find(const std::string& path) {
    std::string error;
    platform::GameObject* go = platform::ObjectPath::Find(path, &error);
    // EXPECT rather than ASSERT, since the function returns a value: the test is marked failed but
    // goes on, so callers have to handle null as Tap does.
    EXPECT_TRUE(go) << "nothing at " << path << " " << error;
    return go;
}

platform::Vec2 UiWorld::ScreenCentre(platform::GameObject* object) {
    // Layout is brought up to date first, so an object created or moved since the last frame has
    // its current rectangle.
    platform::Canvas::ForceUpdateCanvases();
    platform::Rect r;
    auto* rt = object ? object->transform()->rectTransform() : nullptr;
    EXPECT_TRUE(rt && platform::UiSystem::ScreenRectOf(rt, r));
    return r.center();
}

void UiWorld::PointerDown(platform::Vec2 screen) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::PointerDown;
    e.position = screen;
    platform::Input::Enqueue(e);
    // The event just sits in the queue until a frame runs, so each press or release takes one
    // step.
    Step();
}

void UiWorld::PointerUp(platform::Vec2 screen) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::PointerUp;
    e.position = screen;
    platform::Input::Enqueue(e);
    Step();
}

// Takes two frames, one for the press and one for the release, both at the centre measured before
// the press.
void UiWorld::Tap(const std::string& path) {
    platform::GameObject* go = Find(path);
    if (!go) return;
    platform::Vec2 at = ScreenCentre(go);
    PointerDown(at);
    PointerUp(at);
}

std::vector<std::string> UiWorld::PanelEvents(const std::string& ev) const {
    std::vector<std::string> out;
    for (const auto& line : Traced(ev)) out.push_back(line.value("panel", ""));
    return out;
}

void UiWorld::EnableSounds() {
    // A bank with only the interface sounds of the generated one (the albums are large).
    const fs::path content = platform::Paths::ContentDir();
    std::ifstream in(content / "bank.json");
    nlohmann::json bank = nlohmann::json::parse(in);
    nlohmann::json events = nlohmann::json::array();
    for (auto& e : bank["events"]) {
        // rfind with position 0 tests for a prefix: "ui/click" gives 0 and is kept, while a name
        // with "ui/" further in gives npos and is skipped.
        if (e.value("name", "").rfind("ui/", 0) != 0) continue;
        for (auto& s : e["samples"])
            s = fs::relative(content / s.get<std::string>(), dataDir).string();
        events.push_back(e);
    }
    bank["events"] = events;
    // The temporary stream is destroyed at the end of this statement, so the bank is completely
    // written before LoadBank opens it. The sample paths were made relative to dataDir because the
    // new bank lives there.
    std::ofstream(dataDir / "ui_bank.json") << bank.dump();
    std::string error;
    ASSERT_TRUE(platform::AudioEngine::Get().LoadBank((dataDir / "ui_bank.json").string(), &error))
        << error;
    platform::GameObject::Create("Audio")->AddComponent<AudioAssistant>();
}

// Trace lines carry the sound's id in hex; it is turned back into its configuration key, so tests
// can compare with "click". An id that matches no interface sound is returned as it was traced.
std::vector<std::string> UiWorld::SoundsStarted() const {
    std::vector<std::string> out;
    const auto& sounds = ConfigManager::Instance()->audioCfg().uiSounds;
    for (const auto& line : Traced("sound_start")) {
        std::string name = line.value("event", "");
        for (const auto& [key, id] : sounds)
            if (id.ToHex() == name) name = key;
        out.push_back(name);
    }
    return out;
}

std::string UiWorld::Screenshot(const std::string& name) {
    fs::path dir = fs::path(platform::Paths::ContentDir()).parent_path() / "screenshots";
    fs::create_directories(dir);
    std::string path = (dir / name).string();
    bool done = false, ok = false;
    std::string why;
    app::Presentation::RequestScreenshot(path, [&](bool success, const std::string& error) {
        done = true;
        ok = success;
        why = error;
    });
    Step();
    // The callback fills locals of this function, so the request has to finish within the single
    // step above. If it was not called, `done` is still false and the test fails.
    EXPECT_TRUE(done && ok) << why;
    return path;
}

}  // namespace lt::testing
