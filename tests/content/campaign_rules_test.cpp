/*
 * Checks the scoring rules of the campaign as plain functions, without a stage, a clock or a
 * scene. A tap's distance becomes a grade, the counter turns grades into points and a streak, and
 * the stars follow from the final score. Separately, the script's start beats decide which entries
 * are graded, and their number gives the best possible score. Most expectations are small tables
 * placed right at the limits.
 */
#include "content/campaign_rules.hpp"

#include <gtest/gtest.h>

#include "content/album_config_group.hpp"

namespace lt {
namespace {

// Perfect, Great and Good pay 100, 80 and 50 here. The bonus is a parameter so that a test can set
// it to 0 and see the plain grades alone.
CampaignScoring Table(std::int32_t bonus = 10) {
    AlbumConfigGroup g;
    g.scoreMap[ScoreType::Perfect] = 100;
    g.scoreMap[ScoreType::Great] = 80;
    g.scoreMap[ScoreType::Good] = 50;  // no Miss entry: a Miss scores 0
    g.bonusPerfectStreakScore = bonus;
    return CampaignScoring::Of(g);
}

// Tempo 120: a beat of 0.5 s puts the bounds at 0.15, 0.25 and 0.5 s on either side.
TEST(CampaignRules, GradesByDistanceWithEachBoundToTheBetterGrade) {
    struct Case {
        double distance;
        ScoreType grade;
    };
    // Early and late taps are treated alike, so -0.15 is graded as 0.15. The values just past a
    // limit, such as 0.1501, show that the limit itself still belongs to the better grade.
    const std::vector<Case> cases = {
        {0.0, ScoreType::Perfect},  {0.15, ScoreType::Perfect}, {-0.15, ScoreType::Perfect},
        {0.1501, ScoreType::Great}, {0.25, ScoreType::Great},   {-0.25, ScoreType::Great},
        {0.2501, ScoreType::Good},  {0.5, ScoreType::Good},     {-0.5, ScoreType::Good},
        {0.5001, ScoreType::Miss},  {-0.75, ScoreType::Miss},   {3.0, ScoreType::Miss},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeTap(c.distance, 0.5), c.grade) << "distance " << c.distance;
}

TEST(CampaignRules, PerfectStreakEarnsOneBonusPerEarlierPerfectAndAnyOtherGradeResetsIt) {
    CampaignScoreCounter run(Table());
    struct Step {
        ScoreType grade;
        std::int32_t points, streak;
    };
    // The third Perfect in a row pays 100 + 2 * 10 = 120. After the Good the next Perfect is back
    // at 100, so the streak starts over.
    const std::vector<Step> steps = {
        {ScoreType::Perfect, 100, 1}, {ScoreType::Perfect, 110, 2}, {ScoreType::Perfect, 120, 3},
        {ScoreType::Good, 50, 0},     {ScoreType::Perfect, 100, 1}, {ScoreType::Miss, 0, 0},
        {ScoreType::Great, 80, 0},    {ScoreType::Perfect, 100, 1}, {ScoreType::Perfect, 110, 2},
    };
    std::int32_t total = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(run.Add(steps[i].grade), steps[i].points) << "step " << i;
        EXPECT_EQ(run.PerfectStreak(), steps[i].streak) << "step " << i;
        total += steps[i].points;
        EXPECT_EQ(run.Total(), total) << "step " << i;
    }
}

TEST(CampaignRules, OnlyEntriesWaitedForAfterTheStartTapAreGraded) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> starts;
        std::vector<std::size_t> graded;
    };
    // The results are positions in the list, not beats. With starts 1, 5, 7 and 8 the clock starts
    // on 1, and only beat 8 is the required seven beats later, which is position 3.
    const std::vector<Case> cases = {
        {"the start tap alone", {17}, {}},
        {"start tap is the smallest beat, not the first listed", {33, 17, 49}, {0, 2}},
        {"a second entry on the start beat", {1, 1, 9}, {2}},
        {"under seven beats after the start", {1, 5, 7, 8}, {3}},
        {"several on one beat", {1, 17, 17, 17}, {1, 2, 3}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(GradedEntries(c.starts), c.graded) << c.name;
}

TEST(CampaignRules, PerfectRunIsOneUnbrokenStreakOverTheGradedTaps) {
    CampaignConfig c;
    // Scoring does not need the tracks, so they are null. Beat 1 is the start tap and beat 5 is
    // only four beats after it, which leaves four graded entries.
    for (std::int32_t beat : {1, 5, 9, 17, 17, 25}) c.trackDatas.push_back({nullptr, beat, beat});
    // Graded: 9, 17, 17, 25 -> 100 + 110 + 120 + 130.
    EXPECT_EQ(PerfectRunScore(c, Table()), 460);
    EXPECT_EQ(PerfectRunScore(c, Table(0)), 400);
    // This form takes the number of graded taps directly; a run without any scores 0.
    EXPECT_EQ(PerfectRunScore(0, Table()), 0);
}

TEST(CampaignRules, EachStarNeedsItsThreshold) {
    CampaignConfig c;
    c.min1StarScore = 1;
    c.min2StarScore = 500;
    c.min3StarScore = 1000;
    // A score equal to a threshold already earns its star: 499 gives one star and 500 gives two.
    const std::vector<std::pair<std::int32_t, int>> cases = {
        {0, 0}, {1, 1}, {499, 1}, {500, 2}, {999, 2}, {1000, 3}, {5000, 3}};
    for (const auto& [score, stars] : cases) EXPECT_EQ(StarCount(c, score), stars) << score;
}

}  // namespace
}  // namespace lt
