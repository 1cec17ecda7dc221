// What a new player meets from the ads, through the built game, headless: a first launch and ten
// minutes of mixed play with the default settings never show a full-screen ad over, right behind
// or right after another; the game is silent while a full-screen ad covers it and the song comes
// back on its beat grid; the build's version is the one the game shows and reports.
//
// The full-screen ads of the long run are printed (kind, placement, start and end), as a list for
// the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
constexpr int kBeatSamples = 24000;  // the disco album: 120 beats a minute

struct Script {
    std::vector<std::string> lines;
    Script& Add(const json& command) {
        lines.push_back(command.dump());
        return *this;
    }
    Script& Wait(double s) { return Add({{"wait", s}}); }
    // Taps once no full-screen ad or countdown is in the way, as a player would.
    Script& Tap(const std::string& path) {
        Add({{"wait_until",
              {{"gone", {"AdInterstitial", "AdRewarded", "AdAppOpen", "**/PopupInterAdsNotif"}}}},
             {"timeout", 60}});
        return Add({{"tap", path}});
    }
    Script& TapIfThere(const std::string& path, double timeout) {
        return Add({{"wait_until", {{"exists", path}}}, {"timeout", timeout}}).Tap(path);
    }
    Script& TapTrack(int button) {
        return Tap("**/PlayScreen/**/TrackButton[" + std::to_string(button) + "]/DragItem");
    }
    Script& OpenAlbum(int card) {
        const std::string play = "**/AlbumCard[" + std::to_string(card) + "]/**/PlayButton";
        Add({{"wait_until", {{"exists", play}}}, {"timeout", 30}});
        Tap(play);
        return Add({{"wait_until", {{"panel", "PlayScreen"}}}, {"timeout", 60}});
    }
    // A few seconds of building a song: tracks tapped onto the first idle performers.
    Script& Play(std::initializer_list<int> buttons) {
        for (int b : buttons) TapTrack(b).Wait(1.5);
        return *this;
    }
    Script& PauseFor(double seconds) {
        Tap("**/PlayScreen/**/PauseButton").Wait(seconds);
        return Tap("**/PlayScreen/**/PauseButton");
    }
};

struct FullscreenAd {
    std::string kind, placement;
    double shown = -1, closed = -1;  // unscaled seconds
};

bool IsFullscreen(const std::string& kind) {
    return kind == "interstitial" || kind == "rewarded" || kind == "appOpen" ||
           kind == "networkAppOpen";
}

// The full-screen ads of a run, in the order they were shown.
std::vector<FullscreenAd> FullscreenAds(const GameRun& run) {
    std::vector<FullscreenAd> ads;
    for (const json& line : run.Events("ad")) {
        const std::string kind = line.value("kind", "");
        if (!IsFullscreen(kind)) continue;
        const std::string step = line.value("step", "");
        if (step == "shown") {
            ads.push_back({kind, line.value("placement", ""), line["rt"].get<double>(), -1});
        } else if (step == "closed") {
            for (auto it = ads.rbegin(); it != ads.rend(); ++it)
                if (it->kind == kind && it->closed < 0) {
                    it->closed = line["rt"].get<double>();
                    break;
                }
        }
    }
    return ads;
}

std::string Listing(const std::vector<FullscreenAd>& ads) {
    std::string out;
    char buf[160];
    for (const FullscreenAd& ad : ads) {
        std::snprintf(buf, sizeof buf, "%-15s %-15s shown %7.2f s  closed %7.2f s\n",
                      ad.kind.c_str(), ad.placement.empty() ? "-" : ad.placement.c_str(), ad.shown,
                      ad.closed);
        out += buf;
    }
    return out;
}

class AdPacingE2E : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(AdPacingE2E, AFirstLaunchAndTenMinutesOfPlayNeverStackFullScreenAds) {
    Script s;
    // The player closes every full-screen ad as soon as it lets them.
    s.Add({{"ads", {{"autoClose", true}}}});
    s.Add({{"wait_until", {{"scene", "Main"}}}, {"timeout", 60}}).Wait(35);
    s.OpenAlbum(0).Play({0, 1, 3, 4, 5}).Wait(40).PauseFor(4).Wait(35);
    s.Tap("**/PlayScreen/**/SettingButton").Wait(3).Tap("**/PopupSetting/**/CloseButton").Wait(25);
    s.Add({{"app", "pause"}}).Wait(2).Add({{"app", "resume"}}).Wait(30);
    s.PauseFor(2).Wait(2).PauseFor(2).Wait(30);
    s.Tap("**/PlayScreen/**/SettingButton").Wait(2).Tap("**/PopupSetting/**/HomeButton");
    s.Add({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}}).Wait(45);
    s.Tap("**/MainScreen/**/SettingButton").Wait(3).Tap("**/PopupSetting/**/CloseButton").Wait(10);
    s.OpenAlbum(1).Play({0, 2, 4, 6, 1, 3}).Wait(50).PauseFor(5).Wait(40);
    s.Add({{"app", "pause"}}).Wait(1).Add({{"app", "resume"}}).Wait(40);
    // A locked track: its rewarded ad plays to its reward and closes.
    s.PauseFor(3).Wait(20).TapTrack(7).Wait(30);
    s.Tap("**/PlayScreen/**/SettingButton").Wait(2).Tap("**/PopupSetting/**/HomeButton");
    s.Add({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}}).Wait(100);
    s.Add({{"app", "quit"}});
    GameRun run = RunGame(dir.path(), dir / "data", s.lines, {"--fps", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GT(run.trace.back()["rt"].get<double>(), 600) << "ten minutes of play";

    const std::vector<FullscreenAd> ads = FullscreenAds(run);
    std::printf("Full-screen ads of the run:\n%s", Listing(ads).c_str());
    ASSERT_GE(ads.size(), 4u) << "the run meets ads of several placements";
    for (std::size_t i = 0; i < ads.size(); ++i) {
        SCOPED_TRACE(ads[i].kind + " " + ads[i].placement);
        EXPECT_GT(ads[i].closed, ads[i].shown) << "every ad closes";
        if (i == 0) continue;
        EXPECT_GE(ads[i].shown, ads[i - 1].closed) << "shown while another was on screen";
        EXPECT_GE(ads[i].shown - ads[i - 1].closed, 1.0) << "shown right after another closed";
    }
    // What was asked for while one was up was refused, never queued behind it.
    for (const json& line : run.Events("ad")) {
        if (line.value("step", "") == "failed") {
            EXPECT_NE(line.value("code", 0), 0) << "no show ran into another ad: " << line;
        }
    }
}

// An "Unpause" interstitial over a playing song: from the moment the ad covers the game until it
// closes the output is silent; the performers keep their beats under it (game time goes on), so
// the layers are heard again on the same grid.
TEST_F(AdPacingE2E, TheGameIsSilentUnderAnInterstitialAndComesBackOnTheGrid) {
    Script s;
    s.Add({{"ads", {{"autoClose", true}, {"closeDelay", 2}}}});
    s.Add({{"wait_until", {{"scene", "Main"}}}, {"timeout", 60}}).Wait(8);
    s.OpenAlbum(1).Play({0, 1, 2});
    s.Add({{"wait_until", {{"beat_total", 16}}}, {"timeout", 30}});
    s.PauseFor(1).Wait(5);
    s.Add({{"app", "quit"}});
    const fs::path wavPath = dir / "ad.wav";
    // No game-break ad in the way: the one interstitial is the one after the pause.
    std::ofstream(dir / "remote.json")
        << json{{"InterAdsCooldown", 600}, {"DelayFirstInter", 600}}.dump();
    GameRun run = RunGame(
        dir.path(), dir / "data", s.lines,
        {"--record-audio", wavPath.string(), "--remote-config", (dir / "remote.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::vector<FullscreenAd> ads = FullscreenAds(run);
    const FullscreenAd* unpause = nullptr;
    for (const FullscreenAd& ad : ads)
        if (ad.placement == "Unpause") unpause = &ad;
    ASSERT_TRUE(unpause) << Listing(ads);
    ASSERT_GT(unpause->closed, unpause->shown);

    // Output seconds of a trace moment, from a sound's start sample and its line.
    std::vector<json> layers;
    for (const json& line : run.Events("sound_start"))
        if (line.contains("performer")) layers.push_back(line);
    ASSERT_GE(layers.size(), 6u);
    const double offset = layers[0]["sample"].get<double>() / kRate - layers[0]["rt"].get<double>();
    auto out = [&](double rt) { return rt + offset; };

    std::vector<float> wav = ReadWavLeft(wavPath);
    auto peak = [&](double from, double to) {
        float p = 0;
        for (auto i = static_cast<std::size_t>(std::max(0.0, from * kRate));
             i < wav.size() && i < static_cast<std::size_t>(to * kRate); ++i)
            p = std::max(p, std::fabs(wav[i]));
        return p;
    };
    // The silence holds from the covering (a frame and the 5 ms glide) until the close.
    EXPECT_LT(peak(out(unpause->shown) + 0.05, out(unpause->closed) - 0.05), 1e-5f);
    EXPECT_GT(peak(out(unpause->closed) + 0.1, out(unpause->closed) + 2.5), 0.01f);
    auto silences = run.Events("audio_silence");
    ASSERT_GE(silences.size(), 2u);
    EXPECT_EQ(silences[0]["silent"], true);

    // The layers started between the pause and the ad, under it and after it share one beat
    // grid (the pause itself moves the grid on by its length).
    auto pauses = run.Events("pause");
    ASSERT_EQ(pauses.size(), 2u);
    const double resumed = pauses[1]["rt"];
    std::vector<json> afterPause;
    for (const json& line : layers)
        if (line["rt"].get<double>() > resumed) afterPause.push_back(line);
    ASSERT_FALSE(afterPause.empty());
    int under = 0, after = 0;
    const long long first = afterPause[0]["sample"];
    for (const json& line : afterPause) {
        EXPECT_EQ((line["sample"].get<long long>() - first) % kBeatSamples, 0) << line;
        const double rt = line["rt"];
        if (rt > unpause->shown && rt < unpause->closed) ++under;
        if (rt > unpause->closed) ++after;
    }
    EXPECT_GT(under, 0) << "the performers go on under the ad";
    EXPECT_GT(after, 0);
}

// The logo comes with its short sting, before the splash scene loads.
TEST(LogoScene, TheLogoPlaysItsSting) {
    TempDir dir;
    std::ifstream in(fs::path(LT_CONTENT_DIR) / "bank.json");
    ASSERT_TRUE(in);
    std::string logo;
    const json bank = json::parse(in);
    for (const json& e : bank.at("events"))
        if (e.value("name", "") == "ui/logo") logo = e.at("id");
    ASSERT_FALSE(logo.empty()) << "the content has a logo sound";
    GameRun run = RunGame(dir.path(), dir / "data",
                          {R"({"wait_until": {"scene": "Splash"}, "timeout": 10})"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int sting = run.Find("sound_start", "event", logo);
    ASSERT_GE(sting, 0) << "no logo sound";
    const int splash = run.Find("scene_load_start", "scene", "Splash");
    ASSERT_GE(splash, 0);
    EXPECT_LT(sting, splash);
    EXPECT_LT(run.trace[static_cast<std::size_t>(sting)]["rt"].get<double>(), 0.5);
}

TEST(GameVersion, TheBuildShowsTheVersionOfTheGameSetting) {
    std::ifstream in(fs::path(LT_TEST_DATA_DIR) / ".." / ".." / "content" / "tuning" /
                     "game_setting.json");
    ASSERT_TRUE(in);
    const json setting = json::parse(in);
    const std::string version = setting.at("gameVersion").get<std::string>() + "." +
                                std::to_string(setting.at("bundleVersion").get<int>()) + "." +
                                std::to_string(setting.at("buildVersion").get<int>());
    FILE* pipe = ::popen((std::string("\"") + LT_GAME_BINARY + "\" --version").c_str(), "r");
    ASSERT_TRUE(pipe);
    char buf[256] = {};
    std::string output;
    while (std::fgets(buf, sizeof buf, pipe)) output += buf;
    ::pclose(pipe);
    EXPECT_NE(output.find(version), std::string::npos) << output;
}

}  // namespace
}  // namespace lt::testing
