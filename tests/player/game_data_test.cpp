/*
 * Pins down the saved game's text and how its reader treats damage. SerializeGameData must give
 * the exact expected text, and DeserializeGameData must turn that back into the same data. The
 * reader refuses text that is too long or not a game; in other texts it replaces unreadable
 * members with their defaults and names them in a list of problems. Date-times are also tested
 * alone, with the time zone fixed to Paris so that the expected offsets hold on any machine. The
 * last test needs no fixture and checks the listener for tutorial passes.
 */
#include "player/game_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/wall_clock.hpp"
#include "player/game_flow.hpp"

namespace lt {
namespace {

// The time zone belongs to the whole process, so it is set before each test and put back after it,
// or later tests would run on Paris time.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied at once, because setenv may invalidate the pointer getenv returned. Whether TZ
        // was set is kept apart, since an unset TZ and an empty one are not the same.
        _oldTz = tz ? tz : "";
        _hadTz = tz != nullptr;
        setenv("TZ", "Europe/Paris", 1);
        // The C library takes up the changed TZ here; the restored value needs the same call in
        // TearDown.
        tzset();
    }
    void TearDown() override {
        if (_hadTz)
            setenv("TZ", _oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Dereferences the result unchecked, so it may be given only texts that parse.
    static platform::DateTime At(const char* iso) { return *platform::DateTime::Parse(iso); }

private:
    std::string _oldTz;
    bool _hadTz = false;
};

TEST_F(GameDataTest, DefaultDataIsWrittenInFieldOrderWithoutWhitespace) {
    GameData data;
    // A fixed time with all seven decimals, so the expected text can be exact. Paris is at +01:00
    // in March. The other dates keep their minimum value, which is written without an offset.
    data.user.lastTimeLogOut = At("2024-03-05T14:07:33.1234567+01:00");
    EXPECT_EQ(
        SerializeGameData(data),
        R"({"setting":{"androidPnIndexes":{},"enablePn":false,"requestedPn":false,"haptic":true,)"
        R"("masterVolume":1.0,"soundVolume":1.0,"musicVolume":1.0,"highPerformance":1,)"
        R"("iOsTrackingRequested":false,"timingOffsetMs":0},"user":{"lastTimeLogOut":"2024-03-05T14:07:33.1234567+01:00",)"
        R"("level":1,"money":0,"score":0,"name":"Player","luckyWheelProgress":0,"isConsentUpdated":false,)"
        R"("isFirstTimeOpen":true,"lastFreeSpinTime":"0001-01-01T00:00:00","dailyRewardClaimedCount":0,)"
        R"("lastDailyRewardClaimTime":"0001-01-01T00:00:00","tutExecutedMap":{},"albumBestScoreMap":{},)"
        R"("albumUnlockedMap":{},"noAdsUntil":"0001-01-01T00:00:00","rated":false,"totalScoreOffset":0,)"
        R"("sessionPlayed":0,"KeyCount":0}})");
}

TEST_F(GameDataTest, FilledDataMatchesTheGoldenTextAndReadsBackUnchanged) {
    GameData data;
    data.setting.androidPnIndexes["RemindComeback"] = 7;
    data.setting.enablePn = true;
    data.setting.requestedPn = true;
    // Has to be written as 0.8. Widening the float to a double first and printing that in full
    // would give 0.800000011920929.
    data.setting.masterVolume = 0.8f;
    data.setting.soundVolume = 0.0f;
    data.setting.musicVolume = 0.5f;
    data.setting.highPerformance = 0;
    // Summer time, hence +02:00. The fraction is written back as .5, not filled up to seven
    // digits.
    data.user.lastTimeLogOut = At("2024-07-01T08:00:00.5+02:00");
    data.user.money = 1234;
    // The quotes inside the name must come out escaped, or the text would no longer be valid JSON.
    data.user.name = "Ada \"Beats\"";
    data.user.isFirstTimeOpen = false;
    data.user.lastFreeSpinTime = At("2024-06-30T23:59:59+02:00");
    data.user.tutExecutedMap["Tut1"] = true;
    data.user.albumBestScoreMap["album_lofi"] = 4200;
    data.user.albumUnlockedMap["album_trap"] = true;
    data.user.noAdsUntil = At("2024-07-01T08:03:00+02:00");
    data.user.SetKeyCount(2);
    const std::string text = SerializeGameData(data);
    EXPECT_EQ(
        text,
        R"({"setting":{"androidPnIndexes":{"RemindComeback":7},"enablePn":true,"requestedPn":true,)"
        R"("haptic":true,"masterVolume":0.8,"soundVolume":0.0,"musicVolume":0.5,"highPerformance":0,)"
        R"("iOsTrackingRequested":false,"timingOffsetMs":0},"user":{"lastTimeLogOut":"2024-07-01T08:00:00.5+02:00",)"
        R"("level":1,"money":1234,"score":0,"name":"Ada \"Beats\"","luckyWheelProgress":0,)"
        R"("isConsentUpdated":false,"isFirstTimeOpen":false,"lastFreeSpinTime":"2024-06-30T23:59:59+02:00",)"
        R"("dailyRewardClaimedCount":0,"lastDailyRewardClaimTime":"0001-01-01T00:00:00",)"
        R"("tutExecutedMap":{"Tut1":true},"albumBestScoreMap":{"album_lofi":4200},)"
        R"("albumUnlockedMap":{"album_trap":true},"noAdsUntil":"2024-07-01T08:03:00+02:00","rated":false,)"
        R"("totalScoreOffset":0,"sessionPlayed":0,"KeyCount":2}})");
    GameData back;
    ASSERT_TRUE(DeserializeGameData(text, back));
    // Writing the data again and comparing texts checks all members, including any the lines below
    // do not look at.
    EXPECT_EQ(SerializeGameData(back), text);
    EXPECT_EQ(back.user.GetBestScore("album_lofi"), 4200);
    EXPECT_EQ(back.user.GetBestScore("album_never_played"), 0);
    EXPECT_TRUE(back.user.IsTutExecuted(TutId::Tut1));
    EXPECT_FALSE(back.user.IsTutExecuted(TutId::Tut2));
}

TEST_F(GameDataTest, ReadingClampsKeysKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    struct Case {
        const char* text;
        int keys;
    };
    // Keys are held within 0 to 3: 7 becomes 3, -2 becomes 0 and 2 stays. The third text also has
    // unknown members, inside the user and beside it, which must not disturb the rest.
    for (auto [text, keys] :
         {Case{R"({"user":{"KeyCount":7}})", 3}, Case{R"({"user":{"KeyCount":-2}})", 0},
          Case{R"({"user":{"KeyCount":2,"futureField":[1,2]},"extra":true})", 2}}) {
        GameData data;
        ASSERT_TRUE(DeserializeGameData(text, data)) << text;
        EXPECT_EQ(data.user.KeyCount(), keys) << text;
        EXPECT_TRUE(data.user.noAdsUntil.IsMinValue()) << "no noAdsUntil in the text";
        EXPECT_EQ(data.user.name, "Player");
        EXPECT_TRUE(data.setting.haptic);
    }
    GameData wrongTypes;
    // A wrong kind costs only the member itself, and inside a map only the entry: Tut1 is dropped
    // while Tut2 is kept. The call also works without a list for the problems.
    ASSERT_TRUE(DeserializeGameData(
        R"({"user":{"money":"lots","name":5,"tutExecutedMap":{"Tut1":"yes","Tut2":true}}})",
        wrongTypes));
    EXPECT_EQ(wrongTypes.user.money, 0);
    EXPECT_EQ(wrongTypes.user.name, "Player");
    EXPECT_FALSE(wrongTypes.user.IsTutExecuted(TutId::Tut1));
    EXPECT_TRUE(wrongTypes.user.IsTutExecuted(TutId::Tut2));
}

TEST_F(GameDataTest, MembersThatCannotBeReadAreNamedAndTheRestIsKept) {
    struct Case {
        const char* text;
        const char* field;  // named in the problems
    };
    // One bad member per text, so exactly one problem is expected. The numbers miss their type in
    // different ways: 5000000000 and -5000000000 need more than 32 bits, 18446744073709551615 is
    // the largest unsigned 64-bit value and would turn into -1 if it were simply narrowed, and
    // 1e300 is beyond a float. 2023 had no 29 February. In the last text the whole settings
    // section is of the wrong kind, and the user must still be read.
    const Case cases[] = {
        {R"({"user":{"money":"5000","score":7}})", "user.money"},
        {R"({"user":{"money":5000000000,"score":7}})", "user.money"},
        {R"({"user":{"money":18446744073709551615,"score":7}})", "user.money"},
        {R"({"user":{"money":-5000000000,"score":7}})", "user.money"},
        {R"({"user":{"albumBestScoreMap":[1,2],"score":7}})", "user.albumBestScoreMap"},
        {R"({"user":{"albumBestScoreMap":{"a":9999999999},"score":7}})", "user.albumBestScoreMap"},
        {R"({"user":{"tutExecutedMap":{"Tut1":"yes"},"score":7}})", "user.tutExecutedMap"},
        {R"({"user":{"name":5,"score":7}})", "user.name"},
        {R"({"user":{"noAdsUntil":"1600-01-01T00:00:00+00:00","score":7}})", "user.noAdsUntil"},
        {R"({"user":{"lastFreeSpinTime":"9999-12-31T00:00:00+01:00","score":7}})",
         "user.lastFreeSpinTime"},
        {R"({"user":{"lastTimeLogOut":"2023-02-29T10:00:00+01:00","score":7}})",
         "user.lastTimeLogOut"},
        {R"({"setting":{"masterVolume":1e300},"user":{"score":7}})", "setting.masterVolume"},
        {R"({"setting":{"haptic":1},"user":{"score":7}})", "setting.haptic"},
        {R"({"setting":[],"user":{"score":7}})", "setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameData data;
        std::vector<std::string> problems;
        ASSERT_TRUE(DeserializeGameData(c.text, data, nullptr, &problems));
        // Stops the test when the count is wrong, because the next line reads the first entry.
        ASSERT_EQ(problems.size(), 1u);
        // rfind with position 0 matches only at the start of the text. The colon makes sure the
        // whole field name is given and not just the beginning of a longer one.
        EXPECT_EQ(problems[0].rfind(std::string(c.field) + ":", 0), 0u) << problems[0];
        EXPECT_EQ(data.user.score, 7) << "the readable members are kept";
        EXPECT_EQ(data.user.money, 0);
        EXPECT_TRUE(data.user.noAdsUntil.IsMinValue());
    }
    GameData good;
    std::vector<std::string> none;
    // The counterpart to the cases above: an undamaged game must report nothing.
    ASSERT_TRUE(DeserializeGameData(SerializeGameData(GameData{}), good, nullptr, &none));
    EXPECT_TRUE(none.empty());
}

TEST_F(GameDataTest, LongMapsAreCutAtTheBoundAndLongTextsRefused) {
    // Builds a game whose score map has n entries, each scored with its own number. For n = 2 the
    // map reads {"album0":0,"album1":1}; the comma goes before every entry but the first. The
    // three closing braces end the map, the user and the whole text.
    auto mapText = [](std::size_t n) {
        std::string text = R"({"user":{"albumBestScoreMap":{)";
        for (std::size_t i = 0; i < n; ++i)
            text += (i ? ",\"" : "\"") + std::string("album") + std::to_string(i) +
                    "\":" + std::to_string(i);
        return text + "}}}";
    };
    GameData full;
    std::vector<std::string> problems;
    // Exactly at the bound nothing is cut and nothing is reported.
    ASSERT_TRUE(DeserializeGameData(mapText(kMaxSavedMapEntries), full, nullptr, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(full.user.albumBestScoreMap.size(), kMaxSavedMapEntries);
    EXPECT_EQ(full.user.GetBestScore("album9999"), 9999);
    // Written back in the order read.
    EXPECT_EQ(SerializeGameData(full).find(R"("albumBestScoreMap":{"album0":0,"album1":1,)"),
              SerializeGameData(full).find(R"("albumBestScoreMap")"));

    GameData over;
    // One entry too many. `problems` was still empty after the first read, so the single entry
    // found now belongs to this one. The map is cut to the bound, not thrown away.
    ASSERT_TRUE(DeserializeGameData(mapText(kMaxSavedMapEntries + 1), over, nullptr, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("user.albumBestScoreMap:", 0), 0u) << problems[0];
    EXPECT_EQ(over.user.albumBestScoreMap.size(), kMaxSavedMapEntries);

    std::string error;
    GameData huge;
    // The name alone fills the byte limit, so the JSON around it pushes the text over. Such a text
    // is refused as a whole, with the reason in `error`.
    std::string text = R"({"user":{"name":")" + std::string(kMaxSavedTextBytes, 'x') + "\"}}";
    EXPECT_FALSE(DeserializeGameData(text, huge, &error));
    EXPECT_NE(error.find("bytes"), std::string::npos) << error;

    // A member named twice keeps its last value.
    GameData twice;
    ASSERT_TRUE(DeserializeGameData(R"({"user":{"money":1,"money":2}})", twice));
    EXPECT_EQ(twice.user.money, 2);
}

TEST_F(GameDataTest, DateTimesTheClockCannotHoldOrThatDoNotExistAreRefused) {
    // Three groups: years outside what the clock can hold (it ends in 2262), days missing from the
    // calendar, and offsets out of range. Offsets may reach 14 hours, as the last good text below
    // shows, so +15:00 fails, and so does a minute part of 60.
    for (const char* bad :
         {"1600-01-01T00:00:00+00:00", "1677-01-01T00:00:00Z", "2263-01-01T00:00:00Z",
          "9999-12-31T23:59:59+01:00", "2024-02-30T00:00:00+01:00", "2023-02-29T00:00:00",
          "2024-04-31T00:00:00", "2024-01-01T00:00:00+99:99", "2024-01-01T00:00:00+15:00",
          "2024-01-01T00:00:00-00:60"}) {
        EXPECT_FALSE(platform::DateTime::Parse(bad)) << bad;
        EXPECT_FALSE(platform::WallClock::ParseIso8601(bad)) << bad;
    }
    // 2000 is a leap year although it ends a century, because it divides by 400.
    for (const char* good : {"2024-02-29T00:00:00+01:00", "2000-02-29T12:00:00Z",
                             "1700-01-01T00:00:00+00:00", "2200-12-31T00:00:00-14:00"}) {
        EXPECT_TRUE(platform::DateTime::Parse(good)) << good;
        EXPECT_TRUE(platform::WallClock::ParseIso8601(good)) << good;
    }
    // Sums past the clock's ends stop there instead of wrapping round.
    auto now = At("2024-03-05T14:07:33+01:00");
    // A billion days is more than two million years, far beyond either end of the range.
    EXPECT_EQ(now.AddDays(1e9).ticks(), platform::DateTime::MaxLocalTicks());
    EXPECT_EQ(now.AddDays(-1e9).ticks(), platform::DateTime::MinLocalTicks());
    // A NaN cannot be turned into a number of ticks, so the time has to stay as it was.
    EXPECT_EQ(now.AddSeconds(std::nan("")), now);
    EXPECT_EQ(now.AddDays(1e9).ToIso8601().substr(0, 4), "2262");
}

TEST_F(GameDataTest, TextThatIsNotAGameIsRefused) {
    // The first two are not complete JSON. The others are, but their outermost value is a list, a
    // string or null where an object is needed.
    for (const char* text : {"", "{", "[1,2]", "\"GameData\"", "null"}) {
        GameData data;
        EXPECT_FALSE(DeserializeGameData(text, data)) << text;
    }
}

TEST_F(GameDataTest, DateTimesKeepTheirSevenDigitsAndOffsets) {
    // Pairs of the text read and the text written back. In the second, 13:07 UTC becomes 14:07
    // Paris time and the trailing zeros of the fraction go. The minimum value has no offset before
    // or after.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05T14:07:33.1234567+01:00", "2024-03-05T14:07:33.1234567+01:00"},
        {"2024-03-05T13:07:33.1200000Z", "2024-03-05T14:07:33.12+01:00"},  // read as local
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-08-01T10:00:00+02:00", "2024-08-01T10:00:00+02:00"},  // summer time
    };
    for (auto [in, out] : cases) {
        auto dt = platform::DateTime::Parse(in);
        ASSERT_TRUE(dt) << in;
        EXPECT_EQ(dt->ToIso8601(), out) << in;
    }
    // The shared reader takes a leap second; a saved date-time has none.
    for (const char* bad : {"yesterday", "2024-13-01T00:00:00", "2024-01-01T00:00:00+1:00",
                            "2024-01-01", "2024-01-01T00:00:60", "0000-12-31T00:00:00"})
        EXPECT_FALSE(platform::DateTime::Parse(bad)) << bad;
}

// The saved game logs no analytics itself: a first tutorial pass goes to the installed listener
// (app's sends "TutorialPass"), once per tutorial.
TEST(UserDataTutorialTest, FirstPassOfEachTutorialGoesToTheListenerOnce) {
    // Installed() gives access to the one shared object, so a copy is kept and put back below. The
    // listener refers to the local `passed` and must not stay installed after this test.
    GameFlow saved = GameFlow::Installed();
    std::vector<TutId> passed;
    GameFlow::Installed().tutorialPassed = [&passed](TutId id) { passed.push_back(id); };
    UserData user;
    user.ExecuteTut(TutId::Tut1);
    // The tutorial is already marked as done, so this second call must not reach the listener.
    user.ExecuteTut(TutId::Tut1);
    user.ExecuteTut(TutId::CampaignTut0);
    GameFlow::Installed() = saved;
    EXPECT_EQ(passed, (std::vector<TutId>{TutId::Tut1, TutId::CampaignTut0}));
    EXPECT_TRUE(user.IsTutExecuted(TutId::Tut1));
    EXPECT_FALSE(user.IsTutExecuted(TutId::Tut2));
}

}  // namespace
}  // namespace lt
