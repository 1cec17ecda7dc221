// Free play through the built game, headless: the player opens an album from the home screen and
// builds a song by dragging and tapping tracks onto performers, replaces one, meets the three
// hints, solos and mutes, pauses and resumes. Checked in the trace (set_track / clear_track,
// performer_state, tick, sound_start, pause, ad and the debug log lines) and in the recorded
// audio (silence while paused and where muted, beats whole intervals apart on the output).
//
// LT_FREEPLAY_SCREENSHOT_DIR=<dir> keeps the screenshots of the first run there (the pictures
// in docs/screenshots are made this way).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_run.hpp"
#include "support/wav_file.hpp"

namespace lt::testing {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kRate = 48000;
constexpr double kBeat = 0.5;  // the disco album: 120 beats a minute
constexpr int kBeatSamples = 24000;

// Commands of a script, one JSON object each.
struct Script {
    std::vector<std::string> lines;
    Script& Add(const json& command) {
        lines.push_back(command.dump());
        return *this;
    }
    Script& Wait(double s) { return Add({{"wait", s}}); }
    Script& Tap(const std::string& path) { return Add({{"tap", path}}); }
    Script& Shot(const std::string& name) { return Add({{"screenshot", name}}); }
    Script& DragTrack(int button, int performer) {
        return Add(
            {{"drag", "**/PlayScreen/**/TrackButton[" + std::to_string(button) + "]/DragItem"},
             {"to", "**/Performer[" + std::to_string(performer) + "]"},
             {"duration", 0.4}});
    }
    Script& TapTrack(int button) {
        return Tap("**/PlayScreen/**/TrackButton[" + std::to_string(button) + "]/DragItem");
    }
    // Opens the performer's control panel and presses one of its buttons.
    Script& PanelButton(int performer, const std::string& button) {
        Tap("**/Performer[" + std::to_string(performer) + "]");
        Wait(0.25);
        return Tap("**/StageCanvas/PerformerPanel[" + std::to_string(performer) + "]/**/" + button);
    }
    // Until a hint is on screen.
    Script& WaitForHint() {
        return Add({{"wait_until", {{"exists", "**/TutorialOverlay/Root"}}}, {"timeout", 10}});
    }
    // The first free-play seconds: the drag hint's three attempts, each followed (the hint lifts
    // the first free track and the first idle performer above its dimming).
    Script& FollowDragHints() {
        for (int i = 0; i < 3; ++i) WaitForHint().Wait(0.3).DragTrack(i, i).Wait(0.4);
        return *this;
    }
    // From launch to the free-play screen of the second album card (the disco album).
    Script& OpenDiscoAlbum() {
        // Full-screen ads close by themselves, so that the app-open ad does not cover the home
        // screen.
        Add({{"ads", {{"autoClose", true}, {"closeDelay", 0.1}, {"rewardSeconds", 0.1}}}});
        Add({{"wait_until", {{"scene", "Main"}}}, {"timeout", 60}});
        Add({{"wait_until", {{"exists", "**/AlbumCard[1]/**/PlayButton"}}}, {"timeout", 20}});
        Tap("**/AlbumCard[1]/**/PlayButton");
        Add({{"wait_until", {{"panel", "PlayScreen"}}}, {"timeout", 60}});
        return *this;
    }
};

// Trace lines of one kind that also match every field of `fields`.
std::vector<json> Lines(const GameRun& run, const std::string& ev,
                        const json& fields = json::object()) {
    std::vector<json> out;
    for (const json& line : run.Events(ev)) {
        bool ok = true;
        for (auto& [k, v] : fields.items()) ok = ok && line.contains(k) && line[k] == v;
        if (ok) out.push_back(line);
    }
    return out;
}

// Index of the first "log" line whose text starts with `text` at or after `from`, or -1.
int LogAt(const GameRun& run, const std::string& text, int from = 0) {
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < run.trace.size(); ++i)
        if (run.trace[i].value("ev", "") == "log" &&
            run.trace[i].value("text", "").rfind(text, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

int IndexOf(const GameRun& run, const json& line) {
    for (std::size_t i = 0; i < run.trace.size(); ++i)
        if (run.trace[i] == line) return static_cast<int>(i);
    return -1;
}

// (performer, track) of the set_track or clear_track lines, in order.
std::vector<std::pair<int, int>> Moves(const GameRun& run, const std::string& ev) {
    std::vector<std::pair<int, int>> out;
    for (const json& line : run.Events(ev))
        out.emplace_back(line.value("performer", -1),
                         line["track"].is_number() ? line["track"].get<int>() : -1);
    return out;
}

// Loudest sample between two moments (output seconds).
float Peak(const std::vector<float>& wav, double from, double to) {
    float peak = 0;
    auto a = static_cast<std::size_t>(std::max(0.0, from * kRate));
    auto b = std::min(wav.size(), static_cast<std::size_t>(std::max(0.0, to * kRate)));
    for (std::size_t i = a; i < b; ++i) peak = std::max(peak, std::fabs(wav[i]));
    return peak;
}

class FreePlayE2E : public ::testing::Test {
protected:
    GameRun Run(const Script& script, const std::vector<std::string>& args = {}) {
        std::vector<std::string> all = {"--remote-config", remoteConfig.string(),
                                        "--screenshot-dir", shots.string()};
        all.insert(all.end(), args.begin(), args.end());
        GameRun run = RunGame(dir.path(), dir / "data", script.lines, all);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    // Remote values of the run: game-break ads far away unless a test brings them near.
    void RemoteValues(const json& values) { std::ofstream(remoteConfig) << values.dump(); }

    void SetUp() override {
        if (const char* keep = std::getenv("LT_FREEPLAY_SCREENSHOT_DIR"))
            shots = keep;
        else
            shots = dir / "shots";
        fs::create_directories(shots);
        remoteConfig = dir / "remote.json";
        RemoteValues({{"InterAdsCooldown", 600}, {"DelayFirstInter", 600}});
    }

    TempDir dir;
    fs::path shots;
    fs::path remoteConfig;
};

TEST_F(FreePlayE2E, AFirstSongBuiltByDragTapAndReplaceWithTheHintsAndTheSoloRules) {
    Script s;
    s.OpenDiscoAlbum().WaitForHint().Wait(0.5).Shot("freeplay_tutorial_hint.png");
    // The drag hint comes three times; each time the player follows it.
    s.FollowDragHints();
    // Track 4 ("strings") carries the disco background; replacing it brings the normal one back.
    s.DragTrack(4, 3).Wait(1).Shot("freeplay_disco.png");
    s.DragTrack(5, 3).Wait(0.6).DragTrack(4, 4).Wait(2).Shot("freeplay_five_performers.png");
    s.Tap("**/Performer[2]").Wait(0.4).Shot("freeplay_control_panel.png");
    // Solo performer 2, then unmute performer 0: the solo ends, the others stay muted.
    s.Tap("**/StageCanvas/PerformerPanel[2]/**/SoloButton").Wait(0.3);
    s.PanelButton(0, "MuteButton").Wait(0.3);
    // A tap gives a track to the first idle performer; the last one brings the swipe hint.
    s.TapTrack(6).Wait(0.2).TapTrack(8).Wait(0.5);
    s.Add({{"swipe", "**/Performer[0]"}, {"dir", "down"}}).Wait(0.5);
    s.TapTrack(9).Wait(0.3).TapTrack(10).Wait(0.3);
    s.Add({{"app", "quit"}});
    GameRun run = Run(s);
    ASSERT_EQ(run.exitCode, 0);

    // Drag, replace (the old track of performer 3 is cleared first), tap, and the last tap with
    // no idle performer that sets nothing.
    using P = std::pair<int, int>;
    EXPECT_EQ(
        Moves(run, "set_track"),
        (std::vector<P>{{0, 0}, {1, 1}, {2, 2}, {3, 4}, {3, 5}, {4, 4}, {5, 6}, {6, 8}, {0, 9}}));
    EXPECT_EQ(Moves(run, "clear_track"), (std::vector<P>{{3, 4}, {0, 0}}));

    // The first track started the clock at once on its first start point.
    auto ticks = run.Events("tick");
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks[0]["beat"], 1);
    const json firstSet = Lines(run, "set_track")[0];
    EXPECT_GT(IndexOf(run, ticks[0]), IndexOf(run, firstSet));
    EXPECT_EQ(ticks[0]["frame"], firstSet["frame"]);

    // The hints: the drag hint three times (the last attempt marks it done), then the swipe hint
    // when the last idle performer got a track, gone with the swipe.
    int shown = -1, count = 0;
    while ((shown = LogAt(run, "Free-play hint shown: Drag and drop", shown + 1)) >= 0) ++count;
    EXPECT_EQ(count, 3);
    int swipeHint = LogAt(run, "Free-play hint shown: Drag down to clear");
    ASSERT_GE(swipeHint, 0);
    EXPECT_GT(swipeHint, IndexOf(run, Lines(run, "set_track", {{"performer", 6}})[0]));
    int swipeGone = LogAt(run, "Free-play hint hidden: Drag down to clear", swipeHint);
    EXPECT_GT(swipeGone, IndexOf(run, Lines(run, "clear_track", {{"performer", 0}})[0]));

    // Special background in and out, and in again for the freed track.
    std::vector<std::string> backgrounds;
    for (const json& line : run.Events("log"))
        if (line.value("text", "").rfind("Stage background: ", 0) == 0)
            backgrounds.push_back(line["text"]);
    EXPECT_EQ(backgrounds,
              (std::vector<std::string>{"Stage background: Disco", "Stage background: normal",
                                        "Stage background: Disco"}));

    // Solo mutes only performers with a track; unmuting one ends the solo, the rest stay muted.
    // The state a performer is left in by the solo and the unmute, read from the frame of the solo
    // up to the next track given (a new track starts a performer from Idle).
    auto stateAfter = [&](int performer) {
        const json solo =
            Lines(run, "performer_state", {{"performer", 2}, {"new", "PlayingSolo"}})[0];
        std::string state;
        for (const json& line : run.trace) {
            if (line.value("frame", -1) < solo["frame"].get<int>()) continue;
            const std::string ev = line.value("ev", "");
            if (ev == "set_track" || (ev == "performer_state" && line.value("old", "") == "Idle"))
                break;
            if (ev == "performer_state" && line.value("performer", -1) == performer)
                state = line.value("new", "");
        }
        return state;
    };
    ASSERT_FALSE(Lines(run, "performer_state", {{"performer", 2}, {"new", "PlayingSolo"}}).empty());
    EXPECT_EQ(stateAfter(0), "Playing");  // unmuted by its panel
    EXPECT_EQ(stateAfter(2), "Playing");  // its solo ended
    EXPECT_EQ(stateAfter(1), "Muted");
    EXPECT_EQ(stateAfter(3), "Muted");
    EXPECT_EQ(stateAfter(4), "Muted");
    EXPECT_EQ(stateAfter(5), "");  // idle performers are left alone
}

TEST_F(FreePlayE2E, PauseStopsBeatsAndSoundsAndResumesInPhaseAndMutedPerformersAreSilent) {
    const fs::path pausedDump = dir / "paused.json";
    Script s;
    s.OpenDiscoAlbum().FollowDragHints();
    s.Add({{"wait_until", {{"beat_total", 20}}}, {"timeout", 20}});
    s.Tap("**/PlayScreen/**/PauseButton").Wait(1.5).Add({{"dump", pausedDump.string()}}).Wait(1.5);
    s.Tap("**/PlayScreen/**/PauseButton").Wait(3);
    for (int performer = 0; performer < 3; ++performer)
        s.PanelButton(performer, "MuteButton").Wait(0.3);
    s.Wait(5).Add({{"app", "quit"}});
    const fs::path wavPath = dir / "freeplay.wav";
    GameRun run = Run(s, {"--record-audio", wavPath.string()});
    ASSERT_EQ(run.exitCode, 0);

    auto pauses = run.Events("pause");
    ASSERT_EQ(pauses.size(), 2u);
    // The wait for the 20th beat ended on that beat: the pause came right after it.
    auto beat20 = Lines(run, "tick", {{"total", 20}});
    ASSERT_EQ(beat20.size(), 1u);
    EXPECT_LT(pauses[0]["rt"].get<double>() - beat20[0]["rt"].get<double>(), kBeat);
    // The live state while paused: the clock holds its place, three performers hold their tracks.
    std::ifstream dumpFile(pausedDump);
    ASSERT_TRUE(dumpFile) << pausedDump;
    const json paused = json::parse(dumpFile);
    EXPECT_EQ(paused["time_scale"], 0);
    EXPECT_EQ(paused["clock"]["ticking"], true);
    EXPECT_EQ(paused["clock"]["total"], 20);
    EXPECT_EQ(paused["clock"]["beat"], 20);  // within the first 32-beat loop
    ASSERT_EQ(paused["performers"].size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const json& p = paused["performers"][static_cast<std::size_t>(i)];
        EXPECT_EQ(p["performer"], i);
        EXPECT_EQ(p["state"], i < 3 ? "Playing" : "Idle") << i;
        EXPECT_EQ(p["track"], i < 3 ? json(i) : json(nullptr)) << i;
    }
    EXPECT_EQ(pauses[0]["paused"], true);
    EXPECT_EQ(pauses[1]["paused"], false);
    EXPECT_EQ(Lines(run, "time_scale", {{"value", 0}}).size(), 1u);
    // Resuming offers the interstitial at once, without the notice.
    auto unpauseAd = Lines(run, "ad", {{"placement", "Unpause"}, {"step", "requested"}});
    ASSERT_EQ(unpauseAd.size(), 1u);
    EXPECT_EQ(unpauseAd[0]["countdown"], false);

    // Game time stands still while paused: no beat is lost or added, the grid goes on.
    auto ticks = run.Events("tick");
    ASSERT_GT(ticks.size(), 10u);
    const double pausedAt = pauses[0]["rt"], resumedAt = pauses[1]["rt"];
    bool bridged = false;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i]["due"].get<double>() - ticks[i - 1]["due"].get<double>(), kBeat, 1e-6)
            << i;
        EXPECT_EQ(ticks[i]["total"].get<int>(), ticks[i - 1]["total"].get<int>() + 1);
        const double before = ticks[i - 1]["rt"], after = ticks[i]["rt"];
        EXPECT_FALSE(before > pausedAt + 0.01 && after < resumedAt) << "a beat while paused";
        if (before < pausedAt && after > resumedAt) bridged = true;
    }
    EXPECT_TRUE(bridged);

    // Every performer's sound starts on the beat grid of the output, before and after the pause.
    auto sounds = run.Events("sound_start");
    std::vector<json> beforePause, afterPause;
    for (const json& line : sounds) {
        if (!line.contains("performer")) continue;
        (line["rt"].get<double>() < pausedAt ? beforePause : afterPause).push_back(line);
    }
    ASSERT_GE(beforePause.size(), 3u);
    ASSERT_GE(afterPause.size(), 3u);
    for (const auto* part : {&beforePause, &afterPause}) {
        const long long first = (*part)[0]["sample"];
        for (const json& line : *part)
            EXPECT_EQ((line["sample"].get<long long>() - first) % kBeatSamples, 0) << line;
    }

    // The output: sounding while playing, silent while paused and once every performer is muted.
    std::vector<float> wav = ReadWavLeft(wavPath);
    ASSERT_FALSE(wav.empty());
    // Output seconds of a trace moment, from a sound's start sample and its line.
    const double offset =
        beforePause[0]["sample"].get<double>() / kRate - beforePause[0]["rt"].get<double>();
    auto out = [&](double rt) { return rt + offset; };
    EXPECT_GT(Peak(wav, out(pausedAt) - 1.5, out(pausedAt) - 0.1), 0.01f);
    EXPECT_LT(Peak(wav, out(pausedAt) + 0.6, out(resumedAt) - 0.1), 1e-4f);
    EXPECT_GT(Peak(wav, out(resumedAt) + 0.1, out(resumedAt) + 2.5), 0.01f);
    auto muted = Lines(run, "performer_state", {{"new", "Muted"}});
    ASSERT_EQ(muted.size(), 3u);
    const double lastMute = muted.back()["rt"];
    const double end = run.trace.back()["rt"];
    ASSERT_GT(end - lastMute, 4.0);
    // Muting silences every sound of a performer, the tails of its earlier ones too: nothing is
    // heard from the last mute on (past its button's click).
    EXPECT_LT(Peak(wav, out(lastMute) + 0.4, out(end) - 0.2), 1e-4f);
    // Muted performers go on starting their sounds on their beats.
    int laterStarts = 0;
    for (const json& line : sounds)
        if (line.contains("performer") && line["rt"].get<double>() > lastMute) ++laterStarts;
    EXPECT_GT(laterStarts, 0);
}

TEST_F(FreePlayE2E, AGameBreakAdPausesBeforeItAndBringsTheCampaignHintWhichGoesWithTheSceneLoad) {
    // A first run that leaves the drag and swipe hints done.
    Script first;
    first.OpenDiscoAlbum().FollowDragHints();
    for (int button : {3, 5, 6, 8}) first.TapTrack(button).Wait(0.2);
    first.Wait(0.4)
        .Add({{"swipe", "**/Performer[0]"}, {"dir", "down"}})
        .Wait(0.5)
        .Add({{"app", "quit"}});
    ASSERT_EQ(Run(first).exitCode, 0);

    RemoteValues({{"InterAdsCooldown", 3}, {"DelayFirstInter", 3}});
    Script second;
    second.OpenDiscoAlbum().DragTrack(0, 0);
    second.Add({{"wait_until", {{"exists", "**/TutorialOverlay/**/Arrow"}}}, {"timeout", 30}});
    second.Wait(0.5).Shot("freeplay_campaign_hint.png");
    second.Tap("**/PlayScreen/**/CampaignButton");
    second.Add({{"wait_until", {{"scene", "Campaign"}}}, {"timeout", 60}}).Add({{"app", "quit"}});
    GameRun run = Run(second);
    ASSERT_EQ(run.exitCode, 0);

    auto requested = Lines(run, "ad", {{"placement", "GameBreak"}, {"step", "requested"}});
    ASSERT_GE(requested.size(), 1u);
    EXPECT_EQ(requested[0]["countdown"], true);
    const double askedAt = requested[0]["rt"];
    // Paused 2.5 s of real time after the request, and resumed by the ad's start.
    auto pauses = run.Events("pause");
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ(pauses[0]["paused"], true);
    EXPECT_NEAR(pauses[0]["rt"].get<double>() - askedAt, 2.5, 0.05);
    EXPECT_EQ(pauses[1]["paused"], false);
    // The campaign hint 4 s after the request, then no further game-break attempt.
    int hint = LogAt(run, "Free-play hint shown: Click here to challenge");
    ASSERT_GE(hint, 0);
    EXPECT_NEAR(run.trace[static_cast<std::size_t>(hint)]["rt"].get<double>() - askedAt, 4.0, 0.05);
    for (const json& line : Lines(run, "ad", {{"placement", "GameBreak"}, {"step", "requested"}}))
        EXPECT_LT(line["rt"].get<double>(),
                  run.trace[static_cast<std::size_t>(hint)]["rt"].get<double>());
    // Opening the campaign hides it as the scene starts to load.
    int load = -1;
    for (std::size_t i = static_cast<std::size_t>(hint); i < run.trace.size(); ++i)
        if (run.trace[i].value("ev", "") == "scene_load_start" &&
            run.trace[i].value("scene", "") == "Campaign") {
            load = static_cast<int>(i);
            break;
        }
    ASSERT_GT(load, hint);
}

}  // namespace
}  // namespace lt::testing
