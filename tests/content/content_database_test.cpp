/*
 * Checks how a folder of JSON records becomes the game's content database, and how it is refused.
 * Each test starts from the fixture's valid set of records, edits them in memory, writes them to a
 * folder and loads that folder. A load gives either a database or a list of errors naming file and
 * field. Load also applies the rule checks, while Parse stops after reading, so tests whose edits
 * would break those rules use Parse.
 */
#include "content/content_database.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "content_fixture.hpp"
#include "platform/settings.hpp"

namespace lt {
namespace {

using Json = nlohmann::json;
using testing::ContentFixture;

// Joins the errors into one text with a line for each, used in failure messages and for searching.
std::string Describe(const std::vector<ContentError>& errors) {
    std::string s;
    for (const auto& e : errors) s += e.ToString() + "\n";
    return s;
}

TEST(ContentDatabase, LoadsAValidFolderWithRecordsSharedByReference) {
    ContentFixture f;
    f.Write();
    auto result = ContentDatabase::Load(f.Dir());
    // Everything below reads through the database, so a failed load has to end the test here, with
    // its errors shown.
    ASSERT_TRUE(result.database) << Describe(result.errors);
    const ContentDatabase& db = *result.database;
    const AlbumConfigGroup& group = db.Albums();
    ASSERT_EQ(group.albumConfigs.size(), 4u);
    const AlbumConfig& album = group.albumConfigs[2];
    EXPECT_EQ(album.albumId, "album_2");
    EXPECT_EQ(album.tracks[0].specialBackground, BackgroundType::Disco);
    // The campaign holds the album's own track object, not a copy.
    ASSERT_EQ(album.campaignConfig.trackDatas.size(), 3u);
    // Compared by address: first and third entry name the same track and must both lead to the one
    // object in the album. AlbumOf and IndexOf are given that same object.
    EXPECT_EQ(album.campaignConfig.trackDatas[0].track, &album.tracks[0]);
    EXPECT_EQ(album.campaignConfig.trackDatas[2].track, &album.tracks[0]);
    EXPECT_EQ(group.AlbumOf(album.tracks[0]), &album);
    EXPECT_EQ(album.IndexOf(album.tracks[0]), 0);
    EXPECT_EQ(*group.scoreMap.Find(ScoreType::Perfect), 100);
    EXPECT_EQ(db.GameCfg().maxOfflineRemindMinute, 600);
    EXPECT_EQ(db.AudioCfg().UiSound("click"),
              platform::SoundEventId::FromHex(ContentFixture::SoundHex(50)));
    EXPECT_TRUE(db.AudioCfg().UiSound("nothing").IsNull());
    EXPECT_EQ(db.Stage().specialBackgroundTemplateMap.Find(BackgroundType::Disco)->c_str(),
              std::string("images/disco.png"));
    EXPECT_NE(db.GameCfg().extraFeatureConfig.nameList.text.find("Alpha"), std::string::npos);
}

TEST(ContentDatabase, MissingMembersTakeTheirDefaultsAndExtraMembersAreIgnored) {
    ContentFixture f;
    f.File("records/game_config.json").erase("maxOfflineRemindMinute");
    f.Album(0)["campaignConfig"].erase("min1StarScore");
    f.Album(0)["campaignConfig"].erase("min2StarScore");
    f.Album(0)["tracks"][0].erase("isLocked");
    f.Album(0)["somethingNew"] = {{"nested", true}};
    f.Album(0)["tracks"][0]["futureField"] = 5;
    // An empty record must still give a complete setting, with every field checked at the end of
    // this test at its default.
    f.File("records/game_setting.json") = Json::object();
    f.Write();
    // Parsed only: the default thresholds (1, 0, 0) do not rise, which the rule checks refuse.
    auto result = ContentDatabase::Parse(f.Dir());
    ASSERT_TRUE(result.database) << Describe(result.errors);
    const ContentDatabase& db = *result.database;
    // The fixture's own record says 600, so 720 can only be the default that replaced the erased
    // member.
    EXPECT_EQ(db.GameCfg().maxOfflineRemindMinute, 720);
    const CampaignConfig& c = db.Albums().albumConfigs[0].campaignConfig;
    EXPECT_EQ(c.min1StarScore, 1);
    EXPECT_EQ(c.min2StarScore, 0);
    EXPECT_FALSE(db.Albums().albumConfigs[0].tracks[0].isLocked);
    const ZOGameSetting& s = db.GameSetting();
    EXPECT_EQ(s.gameName, "Prototype");
    EXPECT_EQ(s.gameVersion, "1.0");
    EXPECT_EQ(s.bundleVersion, 1);
    EXPECT_EQ(s.buildVersion, 0);
    EXPECT_EQ(s.analyticsEventPrefix, "zoPrototype");
}

TEST(ContentDatabase, WrongTypesAreReportedWithFileAndField) {
    struct Case {
        const char* file;
        // Spoils one value in the fixture's record before it is written. The field beside it is
        // the path expected in the error, with list positions counted from 0.
        std::function<void(Json&)> breakIt;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"records/albums/a0.json", [](Json& j) { j["tempo"] = "fast"; }, "tempo"},
        {"records/albums/a1.json",
         [](Json& j) { j["tracks"][0]["trackSounds"][0]["startPoints"][1] = "nine"; },
         "tracks[0].trackSounds[0].startPoints[1]"},
        {"records/albums/a2.json",
         [](Json& j) { j["tracks"][0]["trackSounds"][0]["sound"] = "xyz"; },
         "tracks[0].trackSounds[0].sound"},
        {"records/albums/a3.json", [](Json& j) { j["tracks"][0]["specialBackground"] = "Volcano"; },
         "tracks[0].specialBackground"},
        {"records/albums/a0.json", [](Json& j) { j["unlockWithAds"] = 1; }, "unlockWithAds"},
        {"records/albums/a0.json",
         [](Json& j) {
             // The JSON library reads this pair of a string and a value as an object, so tracks
             // becomes a single object where a list is expected.
             j["tracks"] = {{"trackId", "x"}};
         },
         "tracks"},
        {"records/album_config_group.json", [](Json& j) { j["scoreMap"]["keyData"][1] = "Superb"; },
         "scoreMap.keyData[1]"},
        {"records/game_config.json", [](Json& j) { j["maxOfflineRemindMinute"] = 1.5; },
         "maxOfflineRemindMinute"},
        {"records/extra_feature_config.json",
         [](Json& j) { j["tierConfigs"][1]["rewardType"] = "Gem"; }, "tierConfigs[1].rewardType"},
        {"records/extra_feature_config.json",
         [](Json& j) { j["rankToScoreCurve"][0]["value"] = "high"; }, "rankToScoreCurve[0].value"},
        {"records/sound_config.json", [](Json& j) { j["SfxVolume"] = "loud"; }, "SfxVolume"},
        {"records/stage_config.json", [](Json& j) { j["idleAnims"] = "idle"; }, "idleAnims"},
    };
    for (const auto& k : cases) {
        // A new fixture for each case keeps the damage of one case out of the next.
        ContentFixture f;
        k.breakIt(f.File(k.file));
        f.Write();
        auto result = ContentDatabase::Load(f.Dir());
        EXPECT_FALSE(result.database) << k.field;
        bool named = false;
        // One spoiled value may cause further errors, so it is enough that one of them names both
        // the right file and the right field.
        for (const auto& e : result.errors) named |= e.file == k.file && e.field == k.field;
        EXPECT_TRUE(named) << "expected " << k.file << ": " << k.field << ", got:\n"
                           << Describe(result.errors);
    }
}

TEST(ContentDatabase, UnreadableFilesAreErrorsNotCrashes) {
    ContentFixture f;
    f.Write();
    // The files are damaged on disk after Write, because broken JSON text cannot be expressed as
    // an edit of the fixture's JSON values.
    std::ofstream(f.Dir() / "records/albums/a1.json") << "{ not json";
    f.Remove("records/sound_config.json");
    auto result = ContentDatabase::Load(f.Dir());
    EXPECT_FALSE(result.database);
    std::string all = Describe(result.errors);
    EXPECT_NE(all.find("records/albums/a1.json: is not valid JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("records/sound_config.json: is missing"), std::string::npos) << all;
    // A folder that does not exist must also come back as a result without a database.
    EXPECT_FALSE(ContentDatabase::Load(f.Dir() / "nowhere").database);
}

// Whatever shape a record file has, loading reports it and never crashes.
TEST(ContentDatabase, AnyShapeOfFileIsAnErrorNotACrash) {
    // The first four shapes are no objects and must be refused for every file. The others are
    // objects with a member of the wrong type, each aimed at one kind of record.
    const std::vector<Json> shapes = {
        nullptr,
        5,
        "text",
        Json::array({1, 2}),
        Json::object({{"tracks", 5}}),
        Json::object({{"tracks", Json::array({7, "x", nullptr})}}),
        Json::object({{"campaignConfig", {{"trackDatas", {{{"track", 3}}}}}}}),
        Json::object({{"scoreMap", {{"keyData", 1}, {"valueData", {1}}}}}),
        Json::object({{"tierConfigs", {{{"scoreRequire", "lots"}}}}}),
        Json::object({{"rankToScoreCurve", {{{"time", nullptr}}}}})};
    const std::vector<std::string> files = {"records/albums/a0.json",
                                            "records/album_config_group.json",
                                            "records/extra_feature_config.json",
                                            "records/stage_config.json",
                                            "records/sound_config.json",
                                            "records/game_config.json"};
    for (const auto& file : files)
        for (const auto& shape : shapes) {
            ContentFixture f;
            f.File(file) = shape;
            f.Write();
            auto result = ContentDatabase::Load(f.Dir());
            // Whether such an object is refused depends on the file: tracks means something in an
            // album but is merely an extra member in the sound config. No verdict is checked for
            // these.
            if (shape.is_object())
                continue;  // odd members: reaching here without a crash is the point
            EXPECT_FALSE(result.database) << file << " " << shape.dump();
            bool named = false;
            for (const auto& e : result.errors) named |= e.file == file;
            EXPECT_TRUE(named) << file << " " << shape.dump() << ":\n" << Describe(result.errors);
        }
}

TEST(ContentDatabase, SerializedTablesFollowTheStoredListRules) {
    struct Case {
        Json table;
        std::vector<std::pair<ScoreType, int>> expected;
    };
    // The tables are two parallel lists, paired by position. In the first case Good is set to 1
    // and then to 3, which leaves two entries rather than three.
    const std::vector<Case> cases = {
        // A key stored twice keeps its last value.
        {{{"keyData", {"Good", "Great", "Good"}}, {"valueData", {1, 2, 3}}},
         {{ScoreType::Good, 3}, {ScoreType::Great, 2}}},
        // The surplus of the longer list is ignored.
        {{{"keyData", {"Good", "Great", "Perfect"}}, {"valueData", {1, 2}}},
         {{ScoreType::Good, 1}, {ScoreType::Great, 2}}},
        // Keys by number, and a plain object.
        {{{"keyData", {3, 0}}, {"valueData", {100, 0}}},
         {{ScoreType::Perfect, 100}, {ScoreType::Miss, 0}}},
        {{{"Perfect", 90}, {"Good", 40}}, {{ScoreType::Perfect, 90}, {ScoreType::Good, 40}}},
    };
    for (const auto& k : cases) {
        ContentFixture f;
        f.File("records/album_config_group.json")["scoreMap"] = k.table;
        f.Write();
        // Parsed only: some tables score too little for the fixture's star thresholds.
        auto result = ContentDatabase::Parse(f.Dir());
        ASSERT_TRUE(result.database) << Describe(result.errors);
        const auto& map = result.database->Albums().scoreMap;
        // The size is compared as well, because the lookups below would not notice a surplus or
        // duplicate entry.
        EXPECT_EQ(map.size(), k.expected.size()) << k.table.dump();
        for (const auto& [key, value] : k.expected) {
            // Find gives a pointer that is null for a missing key, so this has to stop the test
            // before the value is read.
            ASSERT_TRUE(map.Find(key)) << k.table.dump();
            EXPECT_EQ(*map.Find(key), value) << k.table.dump();
        }
    }
}

TEST(ContentDatabase, DeploymentFieldsComeFromTheSettings) {
    // The settings are shared by the whole process, so values left by an earlier test are cleared
    // before these are merged.
    platform::Settings::Reset();
    platform::Settings::Merge(
        {{"ads", {{"max", {{"rewardId", "reward-unit"}}}, {"admob", {{"appId", "app-1"}}}}},
         {"game", {{"packageName", "com.example.troupe"}}}});
    ContentFixture f;
    f.Write();
    auto result = ContentDatabase::Load(f.Dir());
    // Reset as soon as the load is done and before the first assertion, so a failure below cannot
    // leave these ids to later tests. It also shows that the database keeps its own values.
    platform::Settings::Reset();
    ASSERT_TRUE(result.database) << Describe(result.errors);
    const ZOGameSetting& s = result.database->GameSetting();
    EXPECT_EQ(s.rewardId, "reward-unit");
    EXPECT_EQ(s.admobAndroidId, "app-1");
    EXPECT_EQ(s.packageName, "com.example.troupe");
    EXPECT_EQ(s.interId, "");
    // The settings say nothing about the game's name, so it still comes from the record file.
    EXPECT_EQ(s.gameName, "Test Game");
}

}  // namespace
}  // namespace lt
