#include "content/content_validator.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "content_fixture.hpp"

namespace lt {
namespace {

using Json = nlohmann::json;
using testing::ContentFixture;

std::string Describe(const std::vector<ContentError>& errors) {
    std::string s;
    for (const auto& e : errors) s += e.ToString() + "\n";
    return s;
}

TEST(ValidateContent, AcceptsTheFixture) {
    ContentFixture f;
    f.Write();
    auto errors = ValidateContent(f.Dir());
    EXPECT_TRUE(errors.empty()) << Describe(errors);
}

// Each case breaks one rule the game relies on; the validator must name the file and field.
TEST(ValidateContent, NamesFileAndFieldOfEachBrokenRule) {
    struct Case {
        const char* name;
        std::function<void(ContentFixture&)> breakIt;
        const char* file;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"a gift that pays nothing",
         [](ContentFixture& f) {
             f.File("records/extra_feature_config.json")["wheelGiftCoins"] = 0;
         },
         "records/extra_feature_config.json", "wheelGiftCoins"},
        {"start point 0",
         [](ContentFixture& f) { f.Album(0)["tracks"][0]["trackSounds"][0]["startPoints"][0] = 0; },
         "records/albums/a0.json", "tracks[0].trackSounds[0].startPoints[0]"},
        {"start point past the loop",
         [](ContentFixture& f) {
             f.Album(1)["tracks"][0]["trackSounds"][0]["startPoints"][1] = 17;
         },
         "records/albums/a1.json", "tracks[0].trackSounds[0].startPoints[1]"},
        {"track without start points",
         [](ContentFixture& f) {
             f.Album(2)["tracks"][0]["trackSounds"][0]["startPoints"] = Json::array();
         },
         "records/albums/a2.json", "tracks[0].trackSounds"},
        {"campaign track of another album",
         [](ContentFixture& f) {
             f.Album(3)["campaignConfig"]["trackDatas"][0]["track"] = "someone_elses";
         },
         "records/albums/a3.json", "campaignConfig.trackDatas[0].track"},
        {"campaign without entries",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["trackDatas"] = Json::array(); },
         "records/albums/a0.json", "campaignConfig.trackDatas"},
        {"three albums",
         [](ContentFixture& f) {
             f.File("records/album_config_group.json")["albumConfigs"].erase(3);
         },
         "records/album_config_group.json", "albumConfigs"},
        {"special background without template",
         [](ContentFixture& f) { f.Album(1)["tracks"][0]["specialBackground"] = "Horror"; },
         "records/stage_config.json", "specialBackgroundTemplateMap.Horror"},
        {"lowest tier above 0",
         [](ContentFixture& f) {
             f.File("records/extra_feature_config.json")["tierConfigs"][0]["scoreRequire"] = 50;
         },
         "records/extra_feature_config.json", "tierConfigs[0].scoreRequire"},
        {"no names",
         [](ContentFixture& f) { f.File("records/names.json")["names"] = Json::array(); },
         "records/names.json", "names"},
        {"sound not in the bank",
         [](ContentFixture& f) {
             f.Album(2)["tracks"][0]["trackSounds"][0]["sound"] = std::string(31, '0') + "9";
         },
         "records/albums/a2.json", "tracks[0].trackSounds[0].sound"},
        {"preview not in the bank",
         [](ContentFixture& f) { f.Album(3)["preview"] = std::string(32, 'f'); },
         "records/albums/a3.json", "preview"},
        {"ui sound not in the bank",
         [](ContentFixture& f) {
             f.File("records/sound_config.json")["uiSounds"]["valueData"][0] = std::string(32, 'e');
         },
         "records/sound_config.json", "uiSounds.click"},
        {"missing icon",
         [](ContentFixture& f) { f.Album(0)["tracks"][0]["iconOff"] = "images/none.png"; },
         "records/albums/a0.json", "tracks[0].iconOff"},
        {"missing cover", [](ContentFixture& f) { f.Album(1)["albumIcon"] = "images/none.png"; },
         "records/albums/a1.json", "albumIcon"},
        {"missing skeleton",
         [](ContentFixture& f) {
             f.File("records/stage_config.json")["performerSkeleton"] = "characters/x.json";
         },
         "records/stage_config.json", "performerSkeleton"},
        {"skin not in the skeleton",
         [](ContentFixture& f) { f.Album(2)["tracks"][0]["skin"] = "ghost"; },
         "records/albums/a2.json", "tracks[0].skin"},
        {"animation not in the skeleton",
         [](ContentFixture& f) { f.Album(3)["tracks"][0]["trackSounds"][0]["anim"] = "moonwalk"; },
         "records/albums/a3.json", "tracks[0].trackSounds[0].anim"},
        {"tier badge missing from the atlas",
         [](ContentFixture& f) {
             f.File("records/extra_feature_config.json")["tierConfigs"][1]["icon"] =
                 "ui/atlas.json#tier_9";
         },
         "records/extra_feature_config.json", "tierConfigs[1].icon"},
        {"a and b not from the curve",
         [](ContentFixture& f) { f.File("records/extra_feature_config.json")["b"] = 1999.0; },
         "records/extra_feature_config.json", "b"},
        {"campaign ends before its last entry",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["totalBeat"] = 0; },
         "records/albums/a0.json", "campaignConfig.totalBeat"},
        {"bank sample missing",
         [](ContentFixture& f) {
             f.File("bank.json")["events"][0]["samples"][0] = "audio/gone.wav";
         },
         "bank.json", "events[0].samples[0]"},
    };
    for (const auto& k : cases) {
        ContentFixture f;
        k.breakIt(f);
        f.Write();
        auto errors = ValidateContent(f.Dir());
        bool named = false;
        for (const auto& e : errors) named |= e.file == k.file && e.field == k.field;
        EXPECT_TRUE(named) << k.name << ": expected " << k.file << ": " << k.field << ", got:\n"
                           << Describe(errors);
    }
}

}  // namespace
}  // namespace lt
