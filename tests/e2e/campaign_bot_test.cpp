// A bot plays campaigns through the built game, headless. It reads every album's campaign from
// the game's own dump, plans the taps by the rules a player learns (the first entry is the
// start button; every entry at least seven beats after it is a tap due on its beat), taps each
// due button at a chosen signed offset from the heard beat ("at_beat", stamped on the virtual
// clock), and checks what the game made of it in the trace (grade, score, pause, panels,
// campaign_result) and in the saved game: grades at every bound, early and late, the streak
// bonus, the score, the stars, the best score, a revive and a loss. A perfect bot wins every
// shipped album with three stars; a measurement shows the grade and the distances of taps on
// the heard beat at 24, 60 and 144 frames a second with 20 ms of frame jitter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/game_run.hpp"

namespace lt::testing {
namespace {

using json = nlohmann::json;

constexpr int kWaitBeats = 7;

std::string Line(const json& command) {
    return command.dump();
}

json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    json value;
    if (in) in >> value;
    return value;
}

// Full-screen ads close by themselves and rewarded ones pay quickly; no interstitial comes in
// the middle of a run to cover the buttons, nor an app-open ad over the home screen.
const std::string kQuickAds = Line({{"ads",
                                     {{"autoClose", true},
                                      {"closeDelay", 0.1},
                                      {"rewardSeconds", 0.1},
                                      {"interstitial", {{"fill", 0}}},
                                      {"appOpen", {{"fill", 0}}},
                                      {"networkAppOpen", {{"fill", 0}}}}}});

std::string ButtonPath(int track) {
    return "**/CampaignPlayScreen/**/CampaignTrackButton[" + std::to_string(track) + "]";
}

enum class Grade { Miss, Good, Great, Perfect };
const char* Name(Grade g) {
    switch (g) {
        case Grade::Miss:
            return "Miss";
        case Grade::Good:
            return "Good";
        case Grade::Great:
            return "Great";
        case Grade::Perfect:
            return "Perfect";
    }
    return "?";
}

struct Entry {
    int track = 0;
    int startBeat = 0;
};

// What the bot knows of an album's campaign.
struct Campaign {
    std::string albumId;
    double beat = 0.5;  // seconds
    int totalBeat = 0;
    int stars[3] = {0, 0, 0};
    Entry start;
    std::vector<Entry> taps;  // in order of their beats
};

struct Scoring {
    std::map<std::string, int> points;
    int bonus = 0;
};

// The rules as a player meets them: the earliest entry is the start; an entry whose wait would
// begin before the clock started (under seven beats after the start) or after the last beat is
// no tap.
Campaign Plan(const json& album) {
    Campaign c;
    c.albumId = album["albumId"];
    c.beat = 60.0 / album["tempo"].get<double>();
    const json& cc = album["campaign"];
    c.totalBeat = cc["totalBeat"];
    c.stars[0] = cc["min1StarScore"];
    c.stars[1] = cc["min2StarScore"];
    c.stars[2] = cc["min3StarScore"];
    const json& entries = cc["entries"];
    std::size_t first = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]["startBeat"].get<int>() < entries[first]["startBeat"].get<int>()) first = i;
    c.start = {entries[first]["track"], entries[first]["startBeat"]};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == first) continue;
        const int beat = entries[i]["startBeat"];
        if (beat - kWaitBeats < c.start.startBeat || beat - kWaitBeats > c.totalBeat) continue;
        c.taps.push_back({entries[i]["track"], beat});
    }
    std::stable_sort(c.taps.begin(), c.taps.end(),
                     [](const Entry& a, const Entry& b) { return a.startBeat < b.startBeat; });
    return c;
}

Grade Expected(double offset) {
    const double d = std::fabs(offset);
    if (d <= 0.3) return Grade::Perfect;
    if (d <= 0.5) return Grade::Great;
    if (d <= 1.0) return Grade::Good;
    return Grade::Miss;
}

// A tap, or a wait for it that ends in a Miss when `skip`.
struct Planned {
    Entry entry;
    double offset = 0;
    bool skip = false;
};

struct Outcome {
    bool revive = true;  // after a Miss: continue through the ad, or let the countdown run out
    // Screenshots (kept when LT_CAMPAIGN_SCREENSHOT_DIR names a folder): the screen a moment
    // after tap `midRunShot` (its notice floating), the first revive popup, the result.
    int midRunShot = -1;
    bool reviveShot = false;
    std::string resultShot;
};

class CampaignBot : public ::testing::Test {
protected:
    // The albums section of the game's own dump, read once.
    static const json& Albums() {
        static json albums = [] {
            TempDir dir;
            const auto dump = dir / "albums.json";
            GameRun run = RunGame(
                dir.path(), dir / "data",
                {kQuickAds, Line({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}}),
                 Line({{"dump", dump.string()}})});
            EXPECT_EQ(run.exitCode, 0) << run.output;
            return ReadJson(dump)["albums"];
        }();
        return albums;
    }
    static Scoring Score() {
        Scoring s;
        for (auto& [k, v] : Albums()["scoreMap"].items()) s.points[k] = v;
        s.bonus = Albums()["bonusPerfectStreakScore"];
        return s;
    }
    static json Album(std::size_t i) { return Albums()["albums"][i]; }

    // The lines from the home screen to a running campaign's first tap.
    static std::vector<std::string> OpenFromCard(int card) {
        const std::string button = "**/AlbumCard[" + std::to_string(card) + "]/**/CampaignButton";
        return {Line({{"wait_until", {{"exists", button}}}, {"timeout", 30}}),
                Line({{"tap", button}})};
    }
    static std::vector<std::string> OpenDirect(const std::string& albumId) {
        return {Line({{"open_campaign", albumId}})};
    }

    // The whole run: start tap, the planned taps, the result.
    GameRun Play(const Campaign& c, const std::vector<std::string>& open,
                 const std::vector<Planned>& taps, const Outcome& outcome,
                 const std::vector<std::string>& extraArgs = {}) {
        // A moment on the home screen lets the ad services start, so that none of their views
        // comes up later over the stage.
        std::vector<std::string> s = {
            kQuickAds, Line({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}}),
            Line({{"wait", 1.5}})};
        s.insert(s.end(), open.begin(), open.end());
        s.push_back(Line({{"wait_until", {{"panel", "CampaignPlayScreen"}}}, {"timeout", 60}}));
        s.push_back(Line({{"wait", 0.3}}));
        s.push_back(Line({{"tap", ButtonPath(c.start.track)}}));
        bool reviveShown = false;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const Planned& p = taps[i];
            const bool miss = p.skip || Expected(p.offset) == Grade::Miss;
            if (static_cast<int>(i) == outcome.midRunShot) {
                // The button's ring in its "Tap" phase, a beat before it is due.
                s.push_back(Line(
                    {{"wait_until", {{"beat_total", p.entry.startBeat - 1}}}, {"timeout", 120}}));
                s.push_back(Line({{"screenshot", "campaign_mid_run_tap.png"}}));
            }
            if (!p.skip)
                s.push_back(Line({{"tap", ButtonPath(p.entry.track)},
                                  {"at_beat", p.entry.startBeat + p.offset}}));
            if (static_cast<int>(i) == outcome.midRunShot) {
                s.push_back(Line({{"wait", 0.35}}));
                s.push_back(Line({{"screenshot", "campaign_mid_run.png"}}));
            }
            if (!miss) continue;
            s.push_back(
                Line({{"wait_until", {{"panel", "PopupCampaignRevive"}}}, {"timeout", 60}}));
            if (outcome.reviveShot && !reviveShown) {
                reviveShown = true;
                s.push_back(Line({{"wait", 1.2}}));
                s.push_back(Line({{"screenshot", "campaign_revive.png"}}));
            }
            if (!outcome.revive) break;
            s.push_back(Line({{"wait", 0.4}}));
            s.push_back(Line({{"tap", "**/PopupCampaignRevive/**/ContinueButton"}}));
            s.push_back(Line({{"wait", 0.3}}));
        }
        s.push_back(Line({{"wait_until", {{"panel", "PopupCampaignComplete"}}}, {"timeout", 400}}));
        s.push_back(Line({{"wait", 2.0}}));  // the score counts up
        if (!outcome.resultShot.empty()) s.push_back(Line({{"screenshot", outcome.resultShot}}));
        s.push_back(Line({{"dump", ((*dir) / "end.json").string()}}));
        s.push_back(Line({{"app", "quit"}}));
        std::vector<std::string> args = extraArgs;
        const std::filesystem::path shots = (*dir) / "shots";
        std::filesystem::create_directories(shots);
        args.insert(args.end(), {"--screenshot-dir", shots.string()});
        GameRun run = RunGame(dir->path(), (*dir) / "data", s, args);
        if (const char* keep = std::getenv("LT_CAMPAIGN_SCREENSHOT_DIR"))
            for (const auto& f : std::filesystem::directory_iterator(shots))
                std::filesystem::copy_file(f.path(),
                                           std::filesystem::path(keep) / f.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(run.exitCode, 0)
            << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
        return run;
    }

    // Checks the grades, streaks and points of a run against the plan; returns the score.
    int CheckGrades(const GameRun& run, const std::vector<Planned>& taps, std::size_t count) {
        const Scoring scoring = Score();
        const auto grades = run.Events("grade");
        EXPECT_EQ(grades.size(), count);
        int streak = 0, total = 0;
        for (std::size_t i = 0; i < std::min(count, grades.size()); ++i) {
            const json& g = grades[i];
            const Planned& p = taps[i];
            const Grade want = p.skip ? Grade::Miss : Expected(p.offset);
            SCOPED_TRACE("tap " + std::to_string(i) + " of track " + std::to_string(p.entry.track) +
                         " on beat " + std::to_string(p.entry.startBeat) + " at offset " +
                         std::to_string(p.offset));
            EXPECT_EQ(g.value("grade", ""), Name(want));
            EXPECT_EQ(g.value("track", -1), p.entry.track);
            if (!p.skip) {
                EXPECT_NEAR(g.value("distance", 99.0), p.offset, 1e-3);
            }
            streak = want == Grade::Perfect ? streak + 1 : 0;
            int points = scoring.points.count(Name(want)) ? scoring.points.at(Name(want)) : 0;
            if (want == Grade::Perfect) points += scoring.bonus * (streak - 1);
            EXPECT_EQ(g.value("streak", -1), streak);
            EXPECT_EQ(g.value("points", -1), points);
            total += points;
        }
        const auto scores = run.Events("score");
        if (!scores.empty()) {
            EXPECT_EQ(scores.back().value("score", -1), total);
        }
        return total;
    }

    static int Stars(const Campaign& c, int score) {
        return (score >= c.stars[0]) + (score >= c.stars[1]) + (score >= c.stars[2]);
    }

    void CheckResult(const GameRun& run, const Campaign& c, bool won, int score) {
        const auto results = run.Events("campaign_result");
        ASSERT_EQ(results.size(), 1u) << "one result per run";
        EXPECT_EQ(results[0].value("won", !won), won);
        EXPECT_EQ(results[0].value("score", -1), score);
        EXPECT_EQ(results[0].value("stars", -1), Stars(c, score));
        const json end = ReadJson((*dir) / "end.json");
        EXPECT_EQ(end["saved"]["user"]["albumBestScoreMap"].value(c.albumId, -1), score)
            << "a first run's score is the album's best";
        // A first run's positive score is a record: counted up, then the record sound.
        if (score > 0) {
            EXPECT_EQ(run.Events("new_record").size(), 1u);
        }
        const json tuts = end["saved"]["user"]["tutExecutedMap"];
        EXPECT_EQ(tuts.value("CampaignTut1", false), won);
        EXPECT_EQ(tuts.value("CampaignTut2", false), won);
        bool analytics = false;
        for (const json& a : run.Events("analytics"))
            if (a.value("name", "").find(won ? "WinCampaign" : "LoseCampaign") != std::string::npos)
                analytics = true;
        EXPECT_TRUE(analytics) << (won ? "WinCampaign" : "LoseCampaign") << " was not logged";
    }

    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
};

// Game seconds that pass between a Miss and the next tap the bot can make: the continue's ad and
// the wait after it run on the game's clock (the popup itself stands still with the run).
constexpr double kAfterMissSeconds = 1.5;

// The moment a planned tap comes (in beats): its stamp, or the wait running out.
double Moment(const Planned& p) {
    return p.entry.startBeat + (p.skip ? 1.5 : p.offset);
}

// Deals the offsets of `remaining` to one run of the campaign's taps, in the order of their
// moments, so that every tap is still ahead when it comes up: taps of one beat are made early
// before late, and a Miss only goes where the next entry leaves room for its revive. An offset
// that fits nowhere in this run waits for the next; taps left over are made on the beat. The
// first tap stays on the beat (a fresh player's hint waits for it).
std::vector<Planned> Schedule(const Campaign& c, std::vector<double>& remaining) {
    double widest = 0;
    for (double o : remaining) widest = std::max(widest, std::fabs(o));
    const double afterMiss = kAfterMissSeconds / c.beat;
    std::vector<Planned> placed;
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
        Planned p{c.taps[i], 0.0};
        if (i > 0) {
            // The next entry, or the run's end (after which a Miss no longer stops the run).
            const double nextBeat = i + 1 < c.taps.size() ? c.taps[i + 1].startBeat : c.totalBeat;
            for (std::size_t k = 0; k < remaining.size(); ++k) {
                Planned candidate{c.taps[i], remaining[k]};
                std::vector<Planned> with = placed;
                with.push_back(candidate);
                std::stable_sort(with.begin(), with.end(), [](const Planned& a, const Planned& b) {
                    return Moment(a) < Moment(b);
                });
                bool ok = true;
                for (std::size_t j = 0; j + 1 < with.size(); ++j)
                    if (Expected(with[j].offset) == Grade::Miss &&
                        Moment(with[j + 1]) - Moment(with[j]) < afterMiss)
                        ok = false;
                // Whatever the later entries get, they come after this Miss's revive.
                if (Expected(candidate.offset) == Grade::Miss &&
                    nextBeat - widest - Moment(candidate) < afterMiss)
                    ok = false;
                if (!ok) continue;
                p = candidate;
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
        placed.push_back(p);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Planned& a, const Planned& b) { return Moment(a) < Moment(b); });
    return placed;
}

// Taps across every grade bound, early and late, on the first album, opened from its card. The
// first tap of a fresh player is the second hint's, which stops the game on the due beat, so it
// is taken on the beat; the table follows, in as many runs as the album's taps need.
TEST_F(CampaignBot, TapsAcrossEveryBoundAreGradedScoredWithTheStreakBonusAndMissesRevive) {
    const Campaign c = Plan(Album(0));
    ASSERT_GE(c.taps.size(), 3u) << c.albumId << " has too few taps for the table";
    const std::vector<double> table = {-0.3,  0.3,  -0.2,  0.5,  1.05,  -0.5, 1.0,  -1.0,
                                       -1.05, 0.31, -0.31, 0.51, -0.51, 0.0,  0.05, -0.05};
    std::vector<double> remaining = table;
    for (int runIndex = 0; !remaining.empty(); ++runIndex) {
        const std::size_t before = remaining.size();
        const std::vector<Planned> taps = Schedule(c, remaining);
        ASSERT_LT(remaining.size(), before) << c.albumId << " leaves no room for the offsets "
                                            << ::testing::PrintToString(remaining);
        Outcome outcome;
        if (runIndex == 0) {
            // The shots around a graded tap made on or after its beat, no other tap on its beat.
            for (std::size_t i = 2; i < taps.size() && outcome.midRunShot < 0; ++i)
                if (Expected(taps[i].offset) != Grade::Miss && taps[i].offset >= 0 &&
                    taps[i].entry.startBeat != taps[i - 1].entry.startBeat)
                    outcome.midRunShot = static_cast<int>(i);
            outcome.reviveShot = true;
            outcome.resultShot = "campaign_result_won.png";
        }
        GameRun run = Play(c, OpenFromCard(0), taps, outcome);
        const int score = CheckGrades(run, taps, taps.size());
        int misses = 0;
        for (const Planned& p : taps) misses += Expected(p.offset) == Grade::Miss;
        // Each Miss paused the game and opened the revive popup, whose continue resumed it.
        int opened = 0;
        for (const json& p : run.Events("panel_open"))
            opened += p.value("panel", "") == "PopupCampaignRevive";
        EXPECT_EQ(opened, misses);
        int pauses = 0, resumes = 0;
        for (const json& p : run.Events("pause")) (p.value("paused", false) ? pauses : resumes)++;
        EXPECT_EQ(pauses, resumes) << "every pause of the run was undone";
        EXPECT_GE(pauses, misses + 1) << "the hint's pause and one per Miss";
        CheckResult(run, c, true, score);
        dir = std::make_unique<TempDir>();
    }
}

// A Miss whose revive is not taken: the countdown shows 5 to 1 and the lost result follows.
// Opened from free play's Challenge button.
TEST_F(CampaignBot, AMissWithoutContinueCountsDownAndShowsTheLostResult) {
    const Campaign c = Plan(Album(0));
    ASSERT_GE(c.taps.size(), 2u);
    const std::vector<std::string> open = {
        Line({{"wait_until", {{"exists", "**/AlbumCard[0]/**/PlayButton"}}}, {"timeout", 30}}),
        Line({{"tap", "**/AlbumCard[0]/**/PlayButton"}}),
        Line({{"wait_until", {{"panel", "PlayScreen"}}}, {"timeout", 60}}),
        Line({{"tap", "**/PlayScreen/**/CampaignButton"}})};
    std::vector<Planned> taps = {{c.taps[0], 0.0}, {c.taps[1], 0.0, true}};
    GameRun run = Play(c, open, taps, {.revive = false, .resultShot = "campaign_result_lost.png"});
    const int score = CheckGrades(run, taps, taps.size());
    std::vector<int> seconds;
    for (const json& line : run.Events("revive_countdown")) seconds.push_back(line["seconds"]);
    EXPECT_EQ(seconds, (std::vector<int>{5, 4, 3, 2, 1}));
    // The Miss came by the wait running out, 1.5 beats after the due beat.
    const auto grades = run.Events("grade");
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_TRUE(grades[1].value("timed_out", false));
    CheckResult(run, c, false, score);
    // The revive popup one second of real time after the Miss, then about five seconds of
    // countdown before the result.
    const int miss = run.Find("grade", "grade", "Miss");
    ASSERT_GE(miss, 0);
    const int revive = run.Find("panel_open", "panel", "PopupCampaignRevive");
    const int result = run.Find("panel_open", "panel", "PopupCampaignComplete");
    ASSERT_GE(revive, 0);
    ASSERT_GT(result, revive);
    EXPECT_NEAR(run.trace[revive]["rt"].get<double>() - run.trace[miss]["rt"].get<double>(), 1.0,
                0.1);
    EXPECT_NEAR(run.trace[result]["rt"].get<double>() - run.trace[revive]["rt"].get<double>(), 5.0,
                0.2);
}

// Every shipped album, every tap on its beat: every grade Perfect, three stars, the best score
// saved. Planned from the game's own content, so it holds whatever the scripts become.
TEST_F(CampaignBot, APerfectBotWinsEveryShippedAlbumWithThreeStars) {
    ASSERT_FALSE(Albums()["albums"].empty());
    for (std::size_t a = 0; a < Albums()["albums"].size(); ++a) {
        const Campaign c = Plan(Album(a));
        SCOPED_TRACE(c.albumId);
        ASSERT_FALSE(c.taps.empty()) << c.albumId << " asks for no tap";
        std::vector<Planned> taps;
        for (const Entry& e : c.taps) taps.push_back({e, 0.0});
        GameRun run = Play(c, OpenDirect(c.albumId), taps, {.revive = true}, {"--fps", "30"});
        const int score = CheckGrades(run, taps, taps.size());
        EXPECT_EQ(Stars(c, score), 3) << c.albumId << ": a perfect run scores " << score
                                      << ", three stars need " << c.stars[2];
        CheckResult(run, c, true, score);
        dir = std::make_unique<TempDir>();
    }
}

// The grade of a tap exactly on the heard beat at three frame rates with 20 ms of jitter, and
// the distances measured by the taps' own stamps against those the handling frame would give.
TEST_F(CampaignBot, TapsOnTheHeardBeatArePerfectAtAnyFrameRate) {
    const Campaign c = Plan(Album(0));
    std::vector<Planned> taps;
    for (const Entry& e : c.taps) taps.push_back({e, 0.0});
    for (const char* fps : {"24", "60", "144"}) {
        SCOPED_TRACE(std::string("fps ") + fps);
        GameRun run = Play(c, OpenDirect(c.albumId), taps, {.revive = true},
                           {"--fps", fps, "--frame-jitter", "20", "--seed", "7"});
        CheckGrades(run, taps, taps.size());
        std::vector<double> stamped, framed;
        for (const json& g : run.Events("grade")) {
            stamped.push_back(g.value("distance", 0.0) * c.beat * 1000);
            framed.push_back(g.value("frame_distance", 0.0) * c.beat * 1000);
        }
        auto stats = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            double sum = 0, worst = 0;
            for (double x : v) {
                sum += x;
                worst = std::max(worst, std::fabs(x));
            }
            char text[160];
            std::snprintf(text, sizeof text,
                          "n %zu, mean %+.3f ms, median %+.3f ms, worst |%.3f| ms", v.size(),
                          v.empty() ? 0 : sum / v.size(), v.empty() ? 0 : v[v.size() / 2], worst);
            return std::string(text);
        };
        std::printf("[timing] %s fps, 20 ms jitter: by event stamp: %s; by handling frame: %s\n",
                    fps, stats(stamped).c_str(), stats(framed).c_str());
        for (double ms : stamped) EXPECT_LT(std::fabs(ms), 1.0);
        dir = std::make_unique<TempDir>();
    }
}

}  // namespace
}  // namespace lt::testing
