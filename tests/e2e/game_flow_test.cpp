// The real game, headless, from a fresh data folder: start-up order, the first save, reading the
// data back on the next start, the analytics of a session and the come-back reminder.
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_run.hpp"

namespace lt::testing {
namespace {

// Simulated ad networks without fill keep the screens free of house ads.
std::vector<std::string> QuietAds(const TempDir& dir) {
    auto path = dir / "quiet_ads.json";
    std::ofstream(path) << R"({"ads":{"sim":{"fill":0}}})";
    return {"--settings", path.string()};
}

TEST(GameFlowE2E, FreshStartGoesLogoSplashMainSavesAndTheNextStartReadsTheSameData) {
    TempDir dir;
    auto args = QuietAds(dir);
    auto first =
        RunGame(dir.path(), dir / "data",
                {R"({"wait_until": {"panel": "MainScreen"}, "timeout": 40})",
                 R"({"dump": ")" + (dir / "first.json").string() + R"("})", R"({"app": "quit"})"},
                args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    int logo = first.Find("scene_loaded", "scene", "Logo");
    int splash = first.Find("scene_loaded", "scene", "Splash");
    int main = first.Find("scene_loaded", "scene", "Main");
    ASSERT_GE(logo, 0);
    EXPECT_GT(splash, logo);
    EXPECT_GT(main, splash);
    int firstSave = first.Find("save");
    EXPECT_GT(firstSave, logo);
    EXPECT_LT(firstSave, main) << "the defaults are written at start-up";
    EXPECT_GE(first.Find("panel_open", "panel", "MainScreen"), main);

    nlohmann::json saved1 = nlohmann::json::parse(std::ifstream(dir / "first.json"))["saved"];
    ASSERT_TRUE(saved1.is_object());
    auto second = RunGame(dir.path(), dir / "data",
                          {R"({"wait_until": {"panel": "MainScreen"}, "timeout": 40})",
                           R"({"dump": ")" + (dir / "second.json").string() + R"("})"},
                          args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    nlohmann::json saved2 = nlohmann::json::parse(std::ifstream(dir / "second.json"))["saved"];
    // The player part reads back as the first run left it (its quit time included).
    EXPECT_EQ(saved2["user"]["money"], saved1["user"]["money"]);
    EXPECT_EQ(saved2["user"]["isFirstTimeOpen"], saved1["user"]["isFirstTimeOpen"]);
    EXPECT_EQ(saved2["setting"]["requestedPn"], true);

    // A session's analytics went out with the game's prefix.
    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    std::string line, all;
    while (std::getline(analytics, line)) all += line + "\n";
    EXPECT_NE(all.find("_LastTimeLogin"), std::string::npos) << all;

    // The come-back reminder is listed with its fire time.
    auto list = RunGame(dir.path(), dir / "data", {R"({"wait": 0})"}, {"--notifications"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("RemindComeback"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("Where are you?"), std::string::npos) << list.output;
}

}  // namespace
}  // namespace lt::testing
