/*
 * Runs the content validator over small folders on disk and checks what it reports. One test takes
 * the untouched fixture, one applies a table of single faults and looks for the expected file and
 * field, and one applies changes that sit exactly on a limit and expects no error. Each table row
 * holds a function that edits the fixture's JSON, which has to run before Write because the
 * validator reads the folder. The expected positions and numbers depend on the fixture's values,
 * so a change there can shift them.
 */
#include "content/content_validator.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "content_fixture.hpp"

namespace lt {
namespace {

using Json = nlohmann::json;
using testing::ContentFixture;

// Joins the errors one per line, so that a failed expectation shows everything the validator
// reported.
std::string Describe(const std::vector<ContentError>& errors) {
    std::string s;
    for (const auto& e : errors) s += e.ToString() + "\n";
    return s;
}

// Baseline for the tables below: if the plain fixture had errors of its own, a row could pass or
// fail for a reason other than its own change.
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
    // The expected place is where the validator reports the fault, which is not always the file
    // that was edited. Lowering the Perfect points in the group record, for instance, is expected
    // to show up at an album's star threshold.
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
             // The fixture's loop has 16 beats and start points count from 1, so 17 is the first
             // value past the end.
             f.Album(1)["tracks"][0]["trackSounds"][0]["startPoints"][1] = 17;
         },
         "records/albums/a1.json", "tracks[0].trackSounds[0].startPoints[1]"},
        {"track without start points",
         [](ContentFixture& f) {
             // The list is emptied, not removed, and the error is expected on trackSounds as a
             // whole, without an index.
             f.Album(2)["tracks"][0]["trackSounds"][0]["startPoints"] = Json::array();
         },
         "records/albums/a2.json", "tracks[0].trackSounds"},
        {"campaign track of another album",
         [](ContentFixture& f) {
             // Every fixture album calls its only track "beat", so this id matches no track.
             f.Album(3)["campaignConfig"]["trackDatas"][0]["track"] = "someone_elses";
         },
         "records/albums/a3.json", "campaignConfig.trackDatas[0].track"},
        {"campaign without entries",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["trackDatas"] = Json::array(); },
         "records/albums/a0.json", "campaignConfig.trackDatas"},
        {"three albums",
         [](ContentFixture& f) {
             // Drops only the list entry; a3.json itself is still written.
             f.File("records/album_config_group.json")["albumConfigs"].erase(3);
         },
         "records/album_config_group.json", "albumConfigs"},
        {"special background without template",
         [](ContentFixture& f) { f.Album(1)["tracks"][0]["specialBackground"] = "Horror"; },
         "records/stage_config.json", "specialBackgroundTemplateMap.Horror"},
        {"lowest tier above 0",
         [](ContentFixture& f) {
             // 50 stays below the 100 of the next tier, so the tiers remain in ascending order and
             // only the missing start at 0 is wrong.
             f.File("records/extra_feature_config.json")["tierConfigs"][0]["scoreRequire"] = 50;
         },
         "records/extra_feature_config.json", "tierConfigs[0].scoreRequire"},
        {"no names",
         [](ContentFixture& f) { f.File("records/names.json")["names"] = Json::array(); },
         "records/names.json", "names"},
        {"sound not in the bank",
         [](ContentFixture& f) {
             // A well-formed id of 32 digits with the value 9, while the ids in the fixture's bank
             // start at 0x100.
             f.Album(2)["tracks"][0]["trackSounds"][0]["sound"] = std::string(31, '0') + "9";
         },
         "records/albums/a2.json", "tracks[0].trackSounds[0].sound"},
        {"preview not in the bank",
         [](ContentFixture& f) { f.Album(3)["preview"] = std::string(32, 'f'); },
         "records/albums/a3.json", "preview"},
        {"ui sound not in the bank",
         [](ContentFixture& f) {
             // The value at index 0 belongs to the key at index 0, "click", which is why the
             // expected field carries that name and not an index.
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
             // Write still creates performer.json, but the stage record now points at a path that
             // has no file.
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
             // The atlas file exists; only the sprite name after the # is absent from its sprites.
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
        {"campaign entry after totalBeat",
         [](ContentFixture& f) { f.Album(1)["campaignConfig"]["trackDatas"][2]["startBeat"] = 41; },
         "records/albums/a1.json", "campaignConfig.trackDatas[2].startBeat"},
        {"second star threshold equal to the first",
         [](ContentFixture& f) { f.Album(2)["campaignConfig"]["min2StarScore"] = 100; },
         "records/albums/a2.json", "campaignConfig.min2StarScore"},
        {"third star threshold below the second",
         [](ContentFixture& f) { f.Album(3)["campaignConfig"]["min3StarScore"] = 120; },
         "records/albums/a3.json", "campaignConfig.min3StarScore"},
        {"first star for nothing",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["min1StarScore"] = 0; },
         "records/albums/a0.json", "campaignConfig.min1StarScore"},
        // A perfect run scores 100 + 110 = 210 on the fixture's two graded taps.
        {"three stars above a perfect run",
         [](ContentFixture& f) { f.Album(1)["campaignConfig"]["min3StarScore"] = 211; },
         "records/albums/a1.json", "campaignConfig.min3StarScore"},
        // Beat 7 lies inside the start tap's wait: never graded, a perfect run scores only 100.
        {"three stars out of reach once a tap falls inside the start's wait",
         [](ContentFixture& f) {
             // The start tap is on beat 1, so beat 7 comes 6 beats later, one short of the 7 that
             // are graded in the bounds test below. Only the tap on beat 33 is left to score, and
             // 100 is less than the 200 needed for three stars.
             f.Album(2)["campaignConfig"]["trackDatas"][1]["startBeat"] = 7;
             // The first entry would otherwise last until beat 8 and overlap the one now starting
             // on 7, which would break a second rule.
             f.Album(2)["campaignConfig"]["trackDatas"][0]["endBeat"] = 5;
         },
         "records/albums/a2.json", "campaignConfig.min3StarScore"},
        // Perfect worth 90: 90 + 100 < 200.
        {"perfect points lowered below the thresholds",
         [](ContentFixture& f) {
             // The first graded tap gives 90 and the second 90 plus the streak bonus of 10,
             // together 190. The score map is shared by all the albums, so the row simply looks
             // for the first one.
             f.File("records/album_config_group.json")["scoreMap"]["valueData"][3] = 90;
         },
         "records/albums/a0.json", "campaignConfig.min3StarScore"},
        {"waits of one button overlap",
         [](ContentFixture& f) {
             // Takes the track off the stage long before beat 25, so that only the distance
             // between the two taps is at fault.
             f.Album(3)["campaignConfig"]["trackDatas"][1]["endBeat"] = 18;
             // Beats 17 and 25 are 8 apart; the bounds test below shows that 9 is accepted.
             f.Album(3)["campaignConfig"]["trackDatas"][2]["startBeat"] = 25;
         },
         "records/albums/a3.json", "campaignConfig.trackDatas[2].startBeat"},
        {"track entering while it is still on stage",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["trackDatas"][1]["endBeat"] = 33; },
         "records/albums/a0.json", "campaignConfig.trackDatas[2].startBeat"},
        {"no idle performer",
         [](ContentFixture& f) { f.File("records/stage_config.json")["performerCount"] = 0; },
         "records/albums/a1.json", "campaignConfig.trackDatas[0].startBeat"},
        {"bank sample missing",
         [](ContentFixture& f) {
             // Write creates no gone.wav. The other events keep audio/s.wav, so the fault belongs
             // to the first event alone.
             f.File("bank.json")["events"][0]["samples"][0] = "audio/gone.wav";
         },
         "bank.json", "events[0].samples[0]"},
    };
    for (const auto& k : cases) {
        // A fresh fixture for each row keeps one row's fault from leaking into the next.
        ContentFixture f;
        k.breakIt(f);
        f.Write();
        auto errors = ValidateContent(f.Dir());
        bool named = false;
        // One change may break several rules, so a single matching error is enough and additional
        // ones are tolerated.
        for (const auto& e : errors) named |= e.file == k.file && e.field == k.field;
        EXPECT_TRUE(named) << k.name << ": expected " << k.file << ": " << k.field << ", got:\n"
                           << Describe(errors);
    }
}

// The bounds of the campaign rules, taken exactly: each of these must still validate.
TEST(ValidateContent, AcceptsCampaignsOnTheBoundsOfTheRules) {
    struct Case {
        const char* name;
        std::function<void(ContentFixture&)> change;
    };
    // These rows pair with the failing ones above: 210 against 211 points, 7 beats after the start
    // against 6, 9 beats between taps against 8, and an entry on beat 40 against 41.
    const std::vector<Case> cases = {
        {"three stars exactly at the perfect run",
         [](ContentFixture& f) { f.Album(0)["campaignConfig"]["min3StarScore"] = 210; }},
        {"a tap exactly seven beats after the start is graded",
         [](ContentFixture& f) {
             auto& c = f.Album(1)["campaignConfig"];
             // Ends the first entry before beat 8, where the same track now enters again.
             c["trackDatas"][0]["endBeat"] = 4;
             c["trackDatas"][1]["startBeat"] = 8;
             // This makes the row prove that the tap is graded: without the tap on beat 8 a
             // perfect run would reach only 100, and a threshold of 210 would be reported.
             c["min3StarScore"] = 210;
         }},
        {"waits of one button nine beats apart",
         [](ContentFixture& f) {
             auto& c = f.Album(2)["campaignConfig"];
             // Clears the stage before the next entry on beat 26, which leaves the distance 26 -
             // 17 = 9 as the only thing under test.
             c["trackDatas"][1]["endBeat"] = 20;
             c["trackDatas"][2]["startBeat"] = 26;
         }},
        {"an entry on the last beat",
         [](ContentFixture& f) {
             // The entry now starts and ends on beat 40, which is also the campaign's totalBeat.
             f.Album(3)["campaignConfig"]["trackDatas"][2]["startBeat"] = 40;
         }},
        {"one performer for one track at a time",
         [](ContentFixture& f) { f.File("records/stage_config.json")["performerCount"] = 1; }},
    };
    for (const auto& k : cases) {
        ContentFixture f;
        k.change(f);
        f.Write();
        auto errors = ValidateContent(f.Dir());
        // Unlike the table of faults, any error at all fails the row here.
        EXPECT_TRUE(errors.empty()) << k.name << ":\n" << Describe(errors);
    }
}

}  // namespace
}  // namespace lt
