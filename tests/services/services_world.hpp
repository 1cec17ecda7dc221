#pragma once
// The game's services in a clean headless world: fresh data directory, store and service state
// (from ServicesTest), an empty scene, the local clock placed at a chosen moment, and the game
// setting the services read.
#include <gtest/gtest.h>

#include <string>

#include "foundation/event_global_manager.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services/services_fixture.hpp"
#include "platform/time.hpp"
#include "platform/wall_clock.hpp"
#include "player/game_manager.hpp"
#include "services/game_services.hpp"
#include "services/game_setting_source.hpp"
#include "services/push_notification_manager.hpp"
#include "services/remote_config_manager.hpp"

namespace lt::testing {

class ServicesWorld : public platform::testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        NewRun();
        platform::Settings::Merge({{"attribution", {{"devKey", kDevKey}}}});
        GameSettingSource::SetProvider([this] { return gameSetting; });
        SetClock("2025-06-15T10:00:00");
    }

    void TearDown() override {
        SettleAll();
        ClearWorld();
        GameSettingSource::SetProvider({});
        platform::WallClock::UseSystemClock();
        ServicesTest::TearDown();
    }

    // Every object and singleton gone (the service stand-ins keep their state).
    static void ClearWorld() {
        platform::Engine::Reset();
        platform::Time::Reset();
        GameServices::ResetForTests();
        RemoteConfigManager::ResetForTests();
        PushNotificationManager::ResetForTests();
        GameManager::ResetForTests();
        EventGlobalManager::ResetForTests();
    }

    // A fresh world with the splash scene loaded, as at the start of a run.
    static void NewRun() {
        ClearWorld();
        platform::SceneDefinition scene;
        scene.buildIndex = 0;
        scene.name = "Splash";
        platform::SceneManager::Register(scene);
        platform::SceneManager::LoadScene(0);
    }

    // A local date-time without offset, e.g. "2025-02-01T09:30:00".
    static void SetClock(const std::string& local) {
        auto moment = platform::WallClock::ParseIso8601(local);
        ASSERT_TRUE(moment) << local;
        platform::WallClock::Set(*moment);
    }

    // Plays frames of service work until nothing is left on the worker or the main-thread queue.
    static void SettleAll() {
        for (int round = 0; round < 100; ++round)
            if (platform::testing::Settle() == 0) return;
        ADD_FAILURE() << "the services never settled";
    }

    // The game manager's start step for the services, then everything that follows from it.
    static void StartServices() {
        GameServices::Instance()->Init();
        SettleAll();
    }

    // The analytics records of one kind ("event", "user_property", "session_timeout").
    std::vector<nlohmann::json> Records(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (auto& record : ReadJsonLines("analytics.jsonl"))
            if (record.value("kind", "") == kind) out.push_back(record);
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& record : Records("event")) names.push_back(record["name"]);
        return names;
    }

    static constexpr const char* kDevKey = "Ab12Cd34Ef56Gh78Ij90Kl";
    ZOGameSetting gameSetting;  // prefix "zoPrototype" as initially authored
};

}  // namespace lt::testing
