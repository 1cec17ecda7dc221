/*
 * Builds a complete content folder in memory and puts it on disk on demand. The constructor fills
 * one JSON object keyed by relative path, whose records refer to each other by path, sound id,
 * track id, skin and animation name, so an edit to one often needs its counterpart. Callers change
 * that JSON through references first and then call Write, which creates the directories and adds
 * placeholder media. JSON edits made after Write stay in memory until it is called again. The
 * destructor deletes the folder.
 */
#include "content_fixture.hpp"

#include <cstdio>
#include <fstream>
#include <random>

namespace lt::testing {

using Json = nlohmann::json;

// Pads to 32 lowercase hex digits; the 33rd byte of the buffer holds the terminating null. With
// the 0x100 offset, n = 0 ends in 100 and n = 50 ends in 132, since 50 is 0x32.
std::string ContentFixture::SoundHex(int n) {
    char buf[33];
    std::snprintf(buf, sizeof buf, "%032x", 0x100 + n);
    return buf;
}

ContentFixture::ContentFixture() {
    std::random_device rd;
    // Two random numbers in the name keep fixtures of parallel test runs apart. Only the path is
    // chosen here; nothing exists on disk until Write.
    _dir = std::filesystem::temp_directory_path() /
           ("lt_content_" + std::to_string(rd()) + std::to_string(rd()));
    Json albums = Json::array();
    Json events = Json::array();
    for (int i = 0; i < 4; ++i) {
        std::string id = "album_" + std::to_string(i);
        // nlohmann::json reads a brace list as an object when every item is a pair that starts
        // with a string, and as an array otherwise. That is why tracks has one more pair of braces
        // than a plain object: it is an array holding one track.
        Album(i) = Json{{"albumId", id},
                        {"albumName", "Album " + std::to_string(i)},
                        {"artistName", "Artist"},
                        {"artistIcon", "images/artist.png"},
                        {"albumIcon", "images/cover.png"},
                        {"tempo", 120},
                        {"totalBeats", 16},
                        {"unlockWithAds", i == 1},
                        {"preview", SoundHex(100 + i)},
                        {"stageBackgrounds", {"images/bg.png"}},
                        {"tracks",
                         {{{"trackId", "beat"},
                           {"kind", "beat"},
                           {"trackSounds",
                            {{{"sound", SoundHex(i)}, {"anim", "hit"}, {"startPoints", {1, 9}}}}},
                           {"iconOn", "images/on.png"},
                           {"iconOff", "images/off.png"},
                           {"skin", "beat_skin"},
                           {"idleAnim", "groove"},
                           {"specialBackground", i == 2 ? "Disco" : "None"}}}},
                        // The start tap, then two graded taps: a perfect run scores 210.
                        {"campaignConfig",
                         {{"totalBeat", 40},
                          {"trackDatas",
                           {{{"track", "beat"}, {"startBeat", 1}, {"endBeat", 8}},
                            {{"track", "beat"}, {"startBeat", 17}, {"endBeat", 24}},
                            {{"track", "beat"}, {"startBeat", 33}, {"endBeat", 40}}}},
                          {"min1StarScore", 100},
                          {"min2StarScore", 150},
                          {"min3StarScore", 200}}}};
        // This path has to match the key that Album(i) builds, or the list would name a file that
        // Write does not create.
        albums.push_back("records/albums/a" + std::to_string(i) + ".json");
        // Track sounds use n = 0 to 3 and previews n = 100 to 103, so their ids do not collide
        // with each other or with the click sound at n = 50.
        events.push_back({{"id", SoundHex(i)}, {"samples", {"audio/s.wav"}}});
        events.push_back({{"id", SoundHex(100 + i)}, {"samples", {"audio/s.wav"}}});
    }
    events.push_back({{"id", SoundHex(50)}, {"samples", {"audio/s.wav"}}});
    File("bank.json") = {{"sampleRate", 48000}, {"events", events}};
    File("records/game_config.json") = {{"maxOfflineRemindMinute", 600}};
    File("records/album_config_group.json") = {
        {"albumConfigs", albums},
        {"scoreMap",
         {{"keyData", {"Miss", "Good", "Great", "Perfect"}}, {"valueData", {0, 50, 80, 100}}}},
        {"bonusPerfectStreakScore", 10}};
    // The values a and b describe the line through the two curve keys of largest rank, (100, 1000)
    // and (200, 0): slope -1000 / 100 = -10, offset 10 * 200 = 2000. Changing those keys means
    // changing a and b as well.
    File("records/extra_feature_config.json") = {
        {"onlineRewardInterval", 300},
        {"dailyRewardCoinRewardValues", {1, 2, 3, 4, 5, 6}},
        {"chestRoomCoinRewardValues", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"luckyWheelCoinRewardValues", {10, 20}},
        {"dailyGiftCoins", 50},
        {"dailyGiftKeys", 1},
        {"wheelGiftCoins", 40},
        {"chestGiftCoins", 30},
        {"tierGiftKeys", 1},
        {"nameList", "records/names.json"},
        {"tierConfigs",
         {{{"tierName", "Bronze"},
           {"scoreRequire", 0},
           {"icon", "images/tier.png"},
           {"rewardType", "Coin"},
           {"coinRewardValue", 5}},
          {{"tierName", "Silver"},
           {"scoreRequire", 100},
           {"icon", "ui/atlas.json#tier_1"},
           {"rewardType", "Gift"}}}},
        {"rankToScoreCurve",
         {{{"time", 1}, {"value", 10000}},
          {{"time", 100}, {"value", 1000}},
          {{"time", 200}, {"value", 0}}}},
        {"a", -10.0},
        {"b", 2000.0}};
    File("records/names.json") = {{"names", {"Alpha", "Beta"}}};
    File("records/sound_config.json") = {
        {"MusicVolume", 0.9},
        {"SfxVolume", 0.8},
        {"uiSounds", {{"keyData", {"click"}}, {"valueData", {SoundHex(50)}}}}};
    File("records/ui_config.json") = {
        {"panelInstances", {{"keyData", {"MainScreen"}}, {"valueData", {"MainScreen"}}}}};
    File("records/game_setting.json") = {{"gameName", "Test Game"}};
    File("records/stage_config.json") = {
        {"performerSkeleton", "characters/performer.json"},
        {"defaultSkin", "default"},
        {"staticIdleAnim", "idle"},
        {"idleAnims", {"fidget"}},
        {"specialBackgroundTemplateMap",
         {{"keyData", {"Disco"}}, {"valueData", {"images/disco.png"}}}}};
    File("records/characters.json") = {
        {"characterConfigs", {{{"id", "Pink"}, {"skeletonData", "default"}}}}};
    File("ui/atlas.json") = {{"sprites", {{"tier_1", {{"x", 0}}}}}};
    // Holds the skin and animation names that the albums and the stage record use, so a rename
    // there has to be repeated here.
    File("characters/performer.json") = {
        {"skins", {{"default", Json::object()}, {"beat_skin", Json::object()}}},
        {"animations",
         {{"idle", Json::object()},
          {"fidget", Json::object()},
          {"hit", Json::object()},
          {"groove", Json::object()}}}};
}

ContentFixture::~ContentFixture() {
    // The error code overload keeps a failed deletion from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void ContentFixture::Write() {
    for (const auto& [rel, json] : _files.items()) {
        std::filesystem::path p = _dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << json.dump(2);
    }
    // This is a fixed list, not gathered from the JSON: a record that names a new picture or
    // sample needs an entry here too.
    for (const char* f : {"images/artist.png", "images/cover.png", "images/bg.png", "images/on.png",
                          "images/off.png", "images/tier.png", "images/disco.png", "audio/s.wav"}) {
        std::filesystem::create_directories((_dir / f).parent_path());
        std::ofstream(_dir / f) << "x";
    }
}

}  // namespace lt::testing
