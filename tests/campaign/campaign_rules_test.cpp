// The campaign's rules that need no stage: grading by distance, tap times from event stamps,
// the heard due moment, the script's start and graded entries, perfect score and stars, the
// leaderboard points and the albums a result offers.
#include <gtest/gtest.h>

#include "campaign/campaign_script.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "campaign/tap_timing.hpp"
#include "content/album_config.hpp"

namespace lt {
namespace {

// The sign of the distance says early or late, so each value is graded twice, as given and
// negated, and both must agree. Values such as 0.3 and 0.30001 sit on either side of a bound to
// prove that the bound itself still earns the better grade.
TEST(TapTiming, EachBoundBelongsToTheBetterGradeEarlyAndLateAlike) {
    struct Case {
        double beats;
        ScoreType grade;
    };
    for (const Case& c : {Case{0, ScoreType::Perfect},
                          {0.3, ScoreType::Perfect},
                          {0.30001, ScoreType::Great},
                          {0.5, ScoreType::Great},
                          {0.50001, ScoreType::Good},
                          {1.0, ScoreType::Good},
                          {1.00001, ScoreType::Miss},
                          {1.4, ScoreType::Miss}}) {
        EXPECT_EQ(TapTiming::Grade(c.beats), c.grade) << c.beats;
        EXPECT_EQ(TapTiming::Grade(-c.beats), c.grade) << -c.beats;
    }
    // Every ordered comparison with NaN is false, so a distance that is not a number must fall
    // through to Miss instead of passing for a good tap.
    EXPECT_EQ(TapTiming::Grade(std::nan("")), ScoreType::Miss);
}

// The event's age on the unscaled clock, never less than zero, is multiplied by the time scale and
// taken off the game time. At half speed an event 0.1 s old gives 7.0 - 0.1 * 0.5 = 6.95; at scale
// 0 the age counts for nothing.
TEST(TapTiming, AnEventIsTimedByItsStampAndAPausedGameHoldsTheFrozenMoment) {
    struct Case {
        double event, nowUnscaled, nowGame;
        float scale;
        double expected;
    };
    for (const Case& c : {Case{9.98, 10.0, 7.0, 1.0f, 6.98},  // handled a frame later
                          Case{9.0, 10.0, 7.0, 0.0f, 7.0},    // pressed while paused
                          Case{10.5, 10.0, 7.0, 1.0f, 7.0},   // a stamp from the future
                          Case{9.9, 10.0, 7.0, 0.5f, 6.95}})  // slowed game time
        EXPECT_DOUBLE_EQ(TapTiming::EventGameTime(c.event, c.nowUnscaled, c.nowGame, c.scale),
                         c.expected);
}

// The second argument is in seconds and the third in milliseconds: 4.0 + 0.045 + 0.100 = 4.145.
// The offset is held within 300 ms either way, so 5000 adds only 0.3, and a negative delay counts
// as zero, which leaves 3.7 in the last line.
TEST(TapTiming, TheDueMomentIsWhenTheBeatIsHeardShiftedByTheClampedOffset) {
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, 0.0, 0), 4.0);
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, 0.045, 0), 4.045);
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, 0.045, 100), 4.145);
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, 0.0, -250), 3.75);
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, 0.0, 5000), 4.3);
    EXPECT_DOUBLE_EQ(TapTiming::HeardTime(4.0, -1.0, -9000), 3.7);
}

struct ScriptFixture {
    AlbumConfig album;
    AlbumConfigGroup group;
    ScriptFixture(std::vector<std::pair<int, int>> entries, int totalBeat = 64) {
        // The entries below keep addresses of these tracks, so the vector gets its full size first
        // and must not grow afterwards. Track numbers in a test's entries must stay within 0 to 3.
        album.tracks.resize(4);
        album.campaignConfig.totalBeat = totalBeat;
        for (auto [track, start] : entries)
            album.campaignConfig.trackDatas.push_back(
                {&album.tracks[static_cast<std::size_t>(track)], start, totalBeat});
        group.scoreMap[ScoreType::Perfect] = 100;
        group.scoreMap[ScoreType::Good] = 50;
        group.bonusPerfectStreakScore = 10;
    }
    std::vector<int> GradedBeats() const {
        std::vector<int> beats;
        for (const auto* e : CampaignScript::GradedEntries(album.campaignConfig))
            beats.push_back(e->startBeat);
        return beats;
    }
};

// The earliest start beat is the start entry, wherever it stands in the list. Others are graded
// from 7 beats after it up to 7 beats past the total of 64: with a start at 1, beat 8 counts and 7
// does not, while 71 counts and 72 does not. The result comes out in beat order and keeps
// duplicates.
TEST(CampaignScript, TheStartEntryIsNeverGradedNorAnEntryWhoseWaitWouldBeginBeforeTheClock) {
    struct Case {
        std::vector<std::pair<int, int>> entries;
        int startBeat;
        std::vector<int> graded;
    };
    for (const Case& c : {
             Case{{{0, 1}, {1, 7}, {2, 8}, {3, 20}}, 1, {8, 20}},  // 7 beats after: 6 < 7
             Case{{{1, 17}, {0, 5}, {2, 12}, {3, 12}}, 5, {12, 12, 17}},
             Case{{{0, 3}, {1, 3}}, 3, {}},              // both on the start beat
             Case{{{0, 1}, {1, 71}, {2, 72}}, 1, {71}},  // wait after the last beat
         }) {
        ScriptFixture f(c.entries);
        const auto* start = CampaignScript::StartEntry(f.album.campaignConfig);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->startBeat, c.startBeat);
        EXPECT_EQ(f.GradedBeats(), c.graded);
    }
    // A script without entries has no start entry, and grading must cope with that.
    ScriptFixture empty({});
    EXPECT_EQ(CampaignScript::StartEntry(empty.album.campaignConfig), nullptr);
    EXPECT_TRUE(empty.GradedBeats().empty());
}

TEST(CampaignScript, PerfectStreakPointsGrowByTheBonusAndStarsFollowEachThreshold) {
    ScriptFixture f({{0, 1}, {1, 9}, {2, 17}, {3, 25}});
    EXPECT_EQ(CampaignScript::PerfectPoints(f.group, 1), 100);
    EXPECT_EQ(CampaignScript::PerfectPoints(f.group, 2), 110);
    EXPECT_EQ(CampaignScript::PerfectPoints(f.group, 3), 120);
    // The entry at beat 1 only starts the run, so three graded entries make 100 + 110 + 120 = 330.
    EXPECT_EQ(CampaignScript::PerfectScore(f.album.campaignConfig, f.group), 330);
    CampaignConfig& cc = f.album.campaignConfig;
    cc.min1StarScore = 1;
    cc.min2StarScore = 500;
    cc.min3StarScore = 1000;
    // A score equal to a threshold already earns its star.
    for (auto [score, stars] : {std::pair{0, 0}, {1, 1}, {500, 2}, {999, 2}, {1000, 3}})
        EXPECT_EQ(CampaignScript::Stars(cc, score), stars) << score;
}

// The share is worth up to 50 points: 165 of 330 with three stars gives 150 + 25 = 175. A score
// above the perfect one is capped at the full share, and a perfect score of 0 adds nothing instead
// of dividing by zero.
TEST(CampaignScript, LeaderboardPointsAreFiftyAStarPlusTheShareOfAPerfectRunAtMostTwoHundred) {
    struct Case {
        int stars, score, perfect, points;
    };
    for (const Case& c : {Case{3, 330, 330, 200},
                          {3, 165, 330, 175},
                          {1, 0, 330, 50},
                          {2, 100, 0, 100},
                          {3, 999, 330, 200},
                          {0, 33, 330, 5}})
        EXPECT_EQ(CampaignLeaderboardPoints(c.stars, c.score, c.perfect), c.points)
            << c.stars << " " << c.score << "/" << c.perfect;
}

// -1 means that no album is offered on that side. A single locked album on either side switches
// both sides to locked ones: in the fourth case B is locked, so D is not offered although it is
// next to C. The search also passes over unlocked albums, as from A to C in the fifth case.
TEST(CampaignNeighbours, TheNearestLockedAlbumsAreOfferedWithTheAdMarkElseThePlainNeighbours) {
    // Albums A B C D (0..3).
    struct Case {
        std::vector<bool> unlocked;
        int playing;
        int previous, next;
        bool adMark;
    };
    for (const Case& c :
         {Case{{true, false, true, false}, 2, 1, 3, true},
          Case{{true, true, true, true}, 0, -1, 1, false},
          Case{{true, true, true, true}, 3, 2, -1, false},
          Case{{true, false, true, true}, 2, 1, -1, true},
          Case{{true, true, false, true}, 0, -1, 2, true}, Case{{true}, 0, -1, -1, false}}) {
        const auto found = CampaignNeighbours::Find(
            c.playing, static_cast<int>(c.unlocked.size()),
            [&](int i) { return c.unlocked[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(found.previous, c.previous) << c.playing;
        EXPECT_EQ(found.next, c.next) << c.playing;
        EXPECT_EQ(found.adMark, c.adMark) << c.playing;
    }
}

}  // namespace
}  // namespace lt
