#pragma once
// The game's interface world with the home panels: the design system's templates plus the home
// templates, a game manager holding a fresh saved game (kept from starting the scene flow, so
// that a test shows the panels itself), and helpers for the album cards, game time and the ad
// requests in the trace.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads/ads_setup.hpp"
#include "ads/max_mediation_controller.hpp"
#include "app/templates/home_templates.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "home/album_select_ui.hpp"
#include "music/audio_assistant.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/game_object.hpp"
#include "platform/paths.hpp"
#include "platform/settings.hpp"
#include "platform/time.hpp"
#include "player/game_manager.hpp"
#include "services/game_setting_source.hpp"
#include "support/ui_world.hpp"

namespace lt::testing {

class HomeWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        app::RegisterHomeTemplates();
        // Made as the splash scene makes it (its creation step asks for the instance itself).
        gm = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Its start would load the home scene behind the loading overlay.
        gm->SetEnabled(false);
        platform::AdSimulation::ResetAll();
        MaxMediationController::ResetStaticsForTests();
    }
    void TearDown() override {
        platform::AdSimulation::ResetAll();
        MaxMediationController::ResetStaticsForTests();
        UiWorld::TearDown();
    }

    // The ad stack as the game starts it, with instant loads. Only the full-screen ads the home
    // panels ask for fill: banners, the medium rectangle and app-open ads would cover the cards.
    void StartAds(const nlohmann::json& simulation = nlohmann::json::object()) {
        // The deployment settings hold the SDK key the stand-in wants.
        platform::Settings::MergeFile(platform::Paths::ContentDir() / "settings.json");
        nlohmann::json values = {{"initLatencyMs", 0},
                                 {"latencyMs", 0},
                                 {"banner", {{"fill", 0}}},
                                 {"networkBanner", {{"fill", 0}}},
                                 {"mrec", {{"fill", 0}}},
                                 {"appOpen", {{"fill", 0}}},
                                 {"networkAppOpen", {{"fill", 0}}}};
        values.update(simulation);
        std::string error;
        ASSERT_TRUE(platform::AdSimulation::Apply(values, &error)) << error;
        AdsSetup::CreateServices();
        AdManager::Instance()->Init();
        AdmobManager::Instance()->Init({});
        RunFor(0.5);
    }

    UserData& User() { return gm->data.user; }
    SettingData& Setting() { return gm->data.setting; }
    EventGlobalManager* Hub() { return EventGlobalManager::Instance(); }
    const std::vector<AlbumConfig>& Albums() {
        return ConfigManager::Instance()->gameCfg().albumConfigGroup.albumConfigs;
    }

    // Loads the interface sounds and the album previews of the generated bank (the albums' track
    // sounds are large) and creates the audio facade.
    void EnablePreviewSounds() {
        namespace fs = std::filesystem;
        const fs::path content = platform::Paths::ContentDir();
        std::ifstream in(content / "bank.json");
        nlohmann::json bank = nlohmann::json::parse(in);
        nlohmann::json events = nlohmann::json::array();
        for (auto& e : bank["events"]) {
            const std::string name = e.value("name", "");
            const bool preview =
                name.size() > 8 && name.compare(name.size() - 8, 8, "/preview") == 0;
            if (name.rfind("ui/", 0) != 0 && !preview) continue;
            for (auto& sample : e["samples"])
                sample = fs::relative(content / sample.get<std::string>(), dataDir).string();
            events.push_back(e);
        }
        bank["events"] = events;
        std::ofstream(dataDir / "home_bank.json") << bank.dump();
        std::string error;
        ASSERT_TRUE(
            platform::AudioEngine::Get().LoadBank((dataDir / "home_bank.json").string(), &error))
            << error;
        platform::GameObject::Create("Audio")->AddComponent<AudioAssistant>();
    }

    // Steps frames of `dt` until `seconds` of game time have passed.
    void RunGameTime(double seconds, double dt = 0.05) {
        RunUntilGameTime(platform::Time::time() + seconds, dt);
    }
    void RunUntilGameTime(double time, double dt = 0.05) {
        while (platform::Time::time() < time - 1e-9)
            Step(1, std::min(dt, time - platform::Time::time()));
    }
    bool MRecVisible() const {
        return platform::MediationSdk::IsMRecVisible(GameSettingSource::Current().mrecId);
    }

    // Whether a log line contains `text`.
    bool Logged(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // The trace's `ad` lines of a step ("requested", "refused", ...) for a placement.
    std::vector<nlohmann::json> AdLines(const std::string& placement,
                                        const std::string& step = "requested") const {
        std::vector<nlohmann::json> out;
        for (const auto& line : Traced("ad"))
            if (line.value("placement", "") == placement && line.value("step", "") == step)
                out.push_back(line);
        return out;
    }
    GameManager* gm = nullptr;
};

}  // namespace lt::testing
