/*
 * Checks that a saved game reads back from disk, and that a stored value which cannot be fully
 * read is kept under another key before a new save replaces it. The tests on damaged values put
 * one under Database::kKey, load it, take the other key's name from the captured warning and save
 * again. They then close and reopen the store, so that the final check reads what reached the
 * file. The fixture gives each test an empty store in a temporary folder.
 */
#include "player/database.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/event_global_manager.hpp"
#include "platform/log.hpp"
#include "platform/store/player_prefs.hpp"
#include "player/game_manager.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

class DatabaseTest : public lt::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The process id keeps test programs running at the same time out of each other's folder.
        // An old folder of that name is removed first, so the store starts empty.
        _dir = std::filesystem::temp_directory_path() / ("lt-db-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
    }
    void TearDown() override {
        // The store is closed before its folder goes, since it has a file open there.
        platform::PlayerPrefs::Close();
        std::filesystem::remove_all(_dir);
        WorldFixture::TearDown();
    }
    std::filesystem::path _dir;
};

TEST_F(DatabaseTest, FirstStartHasNoDataAndASavedGameReadsBack) {
    EXPECT_FALSE(Database::LoadData());
    GameData data;
    data.user.money = 99;
    Database::SaveData(data);
    platform::PlayerPrefs::Close();
    platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
    auto loaded = Database::LoadData();
    ASSERT_TRUE(loaded);
    // Comparing the two texts covers all written fields at once, not just the money.
    EXPECT_EQ(SerializeGameData(*loaded), SerializeGameData(data));
}

TEST_F(DatabaseTest, UnreadableTextIsKeptAsideWithAWarningAndNotOverwritten) {
    platform::PlayerPrefs::SetString(Database::kKey, "{\"user\":{\"money\":5000");  // cut short
    // Capturing has to begin before the load, which is where the warning is logged.
    platform::LogCapture log;
    EXPECT_FALSE(Database::LoadData());
    std::string aside;
    for (const auto& line : log.Lines()) {
        auto at = line.text.find("'GameData.unreadable.");
        // `at` is the opening quote, so the key starts one further on and runs up to the closing
        // quote. With quotes at 5 and 30 it is 30 - 5 - 1 = 24 characters long.
        if (line.level == platform::LogLevel::Warning && at != std::string::npos)
            aside = line.text.substr(at + 1, line.text.find('\'', at + 1) - at - 1);
    }
    ASSERT_FALSE(aside.empty()) << "a warning names where the text was kept";
    // The original text survives under the aside key, even after a new game is saved.
    Database::SaveData(GameData{});
    platform::PlayerPrefs::Close();
    platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
    bool kept = platform::PlayerPrefs::GetString(aside) == "{\"user\":{\"money\":5000";
    EXPECT_TRUE(kept);
}

// The key and the warning of the last text kept aside.
std::pair<std::string, std::string> KeptAside(const platform::LogCapture& log) {
    for (const auto& line : log.Lines()) {
        auto at = line.text.find("'GameData.unreadable.");
        if (line.level == platform::LogLevel::Warning && at != std::string::npos)
            return {line.text.substr(at + 1, line.text.find('\'', at + 1) - at - 1), line.text};
    }
    // An empty key means no such warning; callers must check for it before they read the store
    // with it.
    return {};
}

TEST_F(DatabaseTest, TextWithFieldsOfTheWrongKindIsKeptAsideBeforeItIsWrittenOver) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text is valid JSON with one bad member: a string for a number, a number past 32 bits, a
    // list for a map, and two dates outside the clock's range. The good score of 40 shows that the
    // rest is still read.
    const Case cases[] = {
        {R"({"user":{"money":"5000","score":40}})", "user.money"},
        {R"({"user":{"money":5000000000,"score":40}})", "user.money"},
        {R"({"user":{"albumUnlockedMap":["album_trap"],"score":40}})", "user.albumUnlockedMap"},
        {R"({"user":{"noAdsUntil":"1600-01-01T00:00:00+00:00","score":40}})", "user.noAdsUntil"},
        {R"({"user":{"lastFreeSpinTime":"9999-01-01T00:00:00+00:00","score":40}})",
         "user.lastFreeSpinTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the save and the kept text of the case before.
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::SetString(Database::kKey, c.text);
        platform::LogCapture log;
        auto loaded = Database::LoadData();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->user.score, 40) << "what could be read is kept";
        auto [aside, warning] = KeptAside(log);
        ASSERT_FALSE(aside.empty()) << "a warning names where the text was kept";
        EXPECT_NE(warning.find(c.field), std::string::npos) << warning;
        Database::SaveData(*loaded);
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
        EXPECT_EQ(platform::PlayerPrefs::GetString(aside), c.text);
    }
}

TEST_F(DatabaseTest, AStoredValueOfAnotherTypeIsKeptWithItsValue) {
    platform::PlayerPrefs::SetInt(Database::kKey, 5000);
    platform::LogCapture log;
    EXPECT_FALSE(Database::LoadData());
    auto [aside, warning] = KeptAside(log);
    ASSERT_FALSE(aside.empty());
    Database::SaveData(GameData{});
    platform::PlayerPrefs::Close();
    platform::PlayerPrefs::Open(_dir / "prefs.sqlite");
    // The fallback of -1 tells a missing key from the kept 5000.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(aside, -1), 5000);
    EXPECT_FALSE(platform::PlayerPrefs::HoldsString(aside)) << "kept as the number it was";
}

}  // namespace
}  // namespace lt
