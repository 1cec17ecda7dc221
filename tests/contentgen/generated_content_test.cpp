// What the generator made, checked against what the game and the players need of it.
#include "generated_content.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "content/content_validator.hpp"

namespace lt::testing {
namespace {

using Json = nlohmann::json;

TEST(GeneratedContent, PassesTheValidator) {
    auto errors = ValidateContent(LT_CONTENT_DIR);
    std::string all;
    for (const auto& e : errors) all += e.ToString() + "\n";
    EXPECT_TRUE(errors.empty()) << all;
}

TEST(GeneratedContent, AlbumsDifferInGenreKeyAndTempo) {
    const auto& albums = GeneratedContent::Get().Albums();
    ASSERT_GE(albums.size(), 6u);
    std::set<std::string> genres, keys;
    std::set<int> tempos;
    int unlockWithAds = 0, locked = 0;
    std::set<std::string> backgrounds;
    for (const Json& a : albums) {
        const std::string id = a.at("albumId");
        genres.insert(a.at("genre").get<std::string>());
        keys.insert(
            a.at("key").get<std::string>().substr(0, a.at("key").get<std::string>().find(' ')));
        int tempo = a.at("tempo");
        tempos.insert(tempo);
        EXPECT_GE(tempo, 85) << id;
        EXPECT_LE(tempo, 140) << id;
        int beats = a.at("totalBeats");
        EXPECT_GE(beats, 16) << id;
        EXPECT_LE(beats, 64) << id;
        unlockWithAds += a.at("unlockWithAds").get<bool>();
        const Json& tracks = a.at("tracks");
        EXPECT_GE(tracks.size(), 10u) << id;
        EXPECT_LE(tracks.size(), 16u) << id;
        std::map<std::string, int> kinds;
        for (const Json& t : tracks) {
            ++kinds[t.at("kind")];
            locked += t.at("isLocked").get<bool>();
            if (t.at("specialBackground") != "None") backgrounds.insert(t.at("specialBackground"));
        }
        for (const char* k : {"beat", "effect", "melody", "voice"})
            EXPECT_GE(kinds[k], 2) << id << " " << k;
    }
    EXPECT_EQ(genres.size(), albums.size());
    EXPECT_EQ(keys.size(), albums.size());
    EXPECT_EQ(tempos.size(), albums.size());
    EXPECT_GE(unlockWithAds, 2);
    EXPECT_GE(locked, 1);
    EXPECT_EQ(backgrounds,
              (std::set<std::string>{"Horror", "Disco", "Christmas", "TrapStem", "NewYear"}));
}

// Every tap is playable (entries 8 beats apart, each on a start point of its track, the stage never
// over-full) and the stars come from the best score the script allows.
TEST(GeneratedContent, CampaignsArePlayableAndStarsFollowTheBestScore) {
    std::ifstream groupIn(std::string(LT_CONTENT_DIR) + "/records/album_config_group.json");
    Json group = Json::parse(groupIn);
    const Json& table = group.at("scoreMap");
    int perfect = 0;
    for (std::size_t i = 0; i < table.at("keyData").size(); ++i)
        if (table["keyData"][i] == "Perfect") perfect = table["valueData"][i];
    const int bonus = group.at("bonusPerfectStreakScore");
    ASSERT_GT(perfect, 0);
    for (const Json& a : GeneratedContent::Get().Albums()) {
        const std::string id = a.at("albumId");
        const Json& c = a.at("campaignConfig");
        const Json& entries = c.at("trackDatas");
        EXPECT_GE(entries.size(), 10u) << id;
        EXPECT_LE(entries.size(), 25u) << id;
        std::vector<int> starts;
        for (const Json& e : entries) {
            starts.push_back(e.at("startBeat"));
            const Json* track = nullptr;
            for (const Json& t : a.at("tracks"))
                if (t.at("trackId") == e.at("track")) track = &t;
            ASSERT_TRUE(track) << id;
            int inLoop = (e.at("startBeat").get<int>() - 1) % a.at("totalBeats").get<int>() + 1;
            bool onStart = false;
            for (const Json& ts : track->at("trackSounds"))
                for (int p : ts.at("startPoints")) onStart |= p == inLoop;
            EXPECT_TRUE(onStart) << id << " entry at " << e.at("startBeat")
                                 << " is silent until a later start point";
        }
        std::sort(starts.begin(), starts.end());
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_GE(starts[i] - starts[i - 1], 8) << id;
        EXPECT_GT(c.at("totalBeat").get<int>(), starts.back()) << id;
        for (int beat = 1; beat <= c.at("totalBeat").get<int>(); ++beat) {
            int onStage = 0;
            for (const Json& e : entries)
                onStage += e.at("startBeat") <= beat && beat < e.at("endBeat");
            EXPECT_LE(onStage, 7) << id << " beat " << beat;
        }
        int best = 0, streak = 0;
        for (std::size_t i = 1; i < starts.size(); ++i)
            if (starts[i] >= starts[0] + 7) best += perfect + bonus * streak++;
        EXPECT_EQ(c.at("min1StarScore").get<int>(), std::lround(best * 0.4)) << id;
        EXPECT_EQ(c.at("min2StarScore").get<int>(), std::lround(best * 0.7)) << id;
        EXPECT_EQ(c.at("min3StarScore").get<int>(), std::lround(best * 0.9)) << id;
    }
}

TEST(GeneratedContent, TuningHasTiersNamesAndALinearCurve) {
    std::ifstream in(std::string(LT_CONTENT_DIR) + "/records/extra_feature_config.json");
    Json e = Json::parse(in);
    EXPECT_GE(e.at("tierConfigs").size(), 5u);
    std::set<std::string> rewards;
    for (const Json& t : e.at("tierConfigs")) rewards.insert(t.at("rewardType"));
    EXPECT_EQ(rewards, (std::set<std::string>{"Coin", "Gift"}));
    std::ifstream namesIn(std::string(LT_CONTENT_DIR) + "/" + e.at("nameList").get<std::string>());
    Json names = Json::parse(namesIn).at("names");
    EXPECT_GE(std::set<std::string>(names.begin(), names.end()).size(), 100u);
    // Made linear: each key's tangents are the slopes of the segments beside it.
    const Json& keys = e.at("rankToScoreCurve");
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        double slope = (keys[i + 1]["value"].get<double>() - keys[i]["value"].get<double>()) /
                       (keys[i + 1]["time"].get<double>() - keys[i]["time"].get<double>());
        EXPECT_NEAR(keys[i]["outTangent"].get<double>(), slope, 1e-3 * std::abs(slope));
        EXPECT_NEAR(keys[i + 1]["inTangent"].get<double>(), slope, 1e-3 * std::abs(slope));
    }
}

}  // namespace
}  // namespace lt::testing
