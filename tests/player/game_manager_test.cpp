/*
 * Runs the player's game manager against a real preference store in a scratch directory and checks
 * what it persists, how it changes and announces money, and how it builds its version text. The
 * fixture resets the manager and event singletons around each test and opens an emptied store, so
 * no test sees another's saved game. Tests add the manager as a component to a game object, change
 * its public data, and read the outcome from that object or from the JSON text under the GameData
 * key.
 */
#include "player/game_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/event_global_manager.hpp"
#include "platform/engine.hpp"
#include "platform/paths.hpp"
#include "platform/store/player_prefs.hpp"
#include "player/database.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

class GameManagerTest : public lt::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameManager::ResetForTests();
        EventGlobalManager::ResetForTests();
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the path, hence the removal before and after each.
        _dir = std::filesystem::temp_directory_path() / ("lt-gm-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        platform::Paths::SetDataDir(_dir);
        platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
    }
    void TearDown() override {
        WorldFixture::TearDown();
        GameManager::ResetForTests();
        EventGlobalManager::ResetForTests();
        // The store is closed before its directory is removed, so the database file is not deleted
        // while open.
        platform::PlayerPrefs::Close();
        std::filesystem::remove_all(_dir);
    }
    GameManager* MakeManager() {
        auto* go = platform::GameObject::Create("GameManager");
        return go->AddComponent<GameManager>();
    }
    std::filesystem::path _dir;
};

TEST_F(GameManagerTest, CreationWritesTheDefaultsAtOnceAndASecondStartReadsThemBack) {
    auto* gm = MakeManager();
    ASSERT_TRUE(platform::PlayerPrefs::HasKey("GameData"));
    gm->data.user.money = 321;
    Database::SaveData(gm->data);
    std::string saved = platform::PlayerPrefs::GetString("GameData");
    // Stands for a restart within one process: the manager is gone but the store stays open, so
    // 321 can only come from the saved text.
    platform::Engine::Reset();
    GameManager::ResetForTests();
    auto* again = MakeManager();
    EXPECT_EQ(again->data.user.money, 321);
    // The user part reads back unchanged (the come-back reminder is re-armed at every start).
    auto user = [](const std::string& text) { return nlohmann::json::parse(text)["user"]; };
    EXPECT_EQ(user(SerializeGameData(again->data)), user(saved));
}

TEST_F(GameManagerTest, SpendingMoreThanTheBalanceChangesNothingButStillAnnouncesTheRefusal) {
    auto* gm = MakeManager();
    std::vector<bool> announced;
    EventGlobalManager::Instance()->OnMoneyChange.AddListener(
        &announced, 1, [&](bool ok) { announced.push_back(ok); });
    gm->AddMoney(99);
    // One more than the balance is refused and exactly the balance is accepted, which pins the
    // comparison at its edge.
    EXPECT_FALSE(gm->SpendMoney(100));
    EXPECT_EQ(gm->data.user.money, 99);
    EXPECT_TRUE(gm->SpendMoney(99));
    EXPECT_EQ(gm->data.user.money, 0);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

TEST_F(GameManagerTest, LeavingTheGameSavesWithThePauseTime) {
    auto* gm = MakeManager();
    gm->data.user.money = 50;
    auto before = platform::DateTime::Now();
    // The test makes no save call of its own, so the 50 found below must have been written by the
    // pause handler.
    platform::Engine::SendApplicationPause(true);
    GameData stored;
    ASSERT_TRUE(DeserializeGameData(platform::PlayerPrefs::GetString("GameData"), stored));
    EXPECT_EQ(stored.user.money, 50);
    EXPECT_GE(stored.user.lastTimeLogOut.SecondsSince(before), -1.0);
    EXPECT_FALSE(stored.user.lastTimeLogOut.IsMinValue());
}

TEST_F(GameManagerTest, VersionJoinsTheThreeParts) {
    auto* gm = MakeManager();
    gm->gameSetting.gameVersion = "2.1";
    gm->gameSetting.bundleVersion = 14;
    gm->gameSetting.buildVersion = 3;
    EXPECT_EQ(gm->GameVersion(), "2.1.14.3");
}

}  // namespace
}  // namespace lt
