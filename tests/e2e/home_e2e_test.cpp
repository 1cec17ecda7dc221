// The home screen through the built game, headless: what a first run shows (four album cards,
// no settings button) until the first album is opened, and the interstitial that opening an
// album for the second time in a session asks for. Checked in the object tree and the trace.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/game_run.hpp"

namespace lt::testing {
namespace {

using json = nlohmann::json;

std::string Line(const json& command) {
    return command.dump();
}

// Names of the objects shown on screen (active, under active parents) in a dump_tree file.
std::vector<std::string> ShownNames(const std::filesystem::path& treeFile) {
    std::vector<std::string> names;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (!node.value("active", false)) return;
        names.push_back(node["name"]);
        if (node.contains("children"))
            for (const json& child : node["children"]) walk(child);
    };
    std::ifstream in(treeFile);
    for (const json& root : json::parse(in)) walk(root);
    return names;
}

long Count(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

class HomeE2E : public ::testing::Test {
protected:
    GameRun Run(const std::vector<std::string>& lines) {
        GameRun run = RunGame(dir.path(), dir / "data", lines);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    // Full-screen ads close by themselves, so that none covers the home screen for long.
    const std::string quickAds =
        Line({{"ads", {{"autoClose", true}, {"closeDelay", 0.1}, {"rewardSeconds", 0.1}}}});
    const std::string toHome = Line({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}});
    const std::string settle = Line({{"wait", 1.0}});
    TempDir dir;
};

// One session from a fresh start: home, the first album, home again, a second album.
TEST_F(HomeE2E, AFirstRunShowsFourAlbumsUntilOneIsOpenedAndTheSecondOpeningAsksForAnInterstitial) {
    const auto firstTree = dir / "first_tree.json", laterTree = dir / "later_tree.json";
    auto openCard = [](int card) {
        const std::string button = "**/AlbumCard[" + std::to_string(card) + "]/**/PlayButton";
        return std::vector<std::string>{
            Line({{"wait_until", {{"exists", button}}}, {"timeout", 20}}),
            Line({{"tap", button}}),
            Line({{"wait_until", {{"panel", "PlayScreen"}}}, {"timeout", 60}}),
            Line({{"wait", 0.5}}),
        };
    };
    std::vector<std::string> script = {quickAds, toHome, settle,
                                       Line({{"dump_tree", firstTree.string()}})};
    auto add = [&](const std::vector<std::string>& lines) {
        script.insert(script.end(), lines.begin(), lines.end());
    };
    add(openCard(0));
    // Home again through the settings popup that the back key opens on the play screen.
    add({Line({{"key", "back"}}), Line({{"wait", 0.6}}), Line({{"tap", "**/HomeButton"}}), toHome,
         settle, Line({{"dump_tree", laterTree.string()}})});
    add(openCard(1));
    script.push_back(Line({{"app", "quit"}}));
    GameRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0);

    // Four cards and no settings button until the first album is opened; then every album.
    const auto first = ShownNames(firstTree), later = ShownNames(laterTree);
    EXPECT_EQ(Count(first, "AlbumCard"), 4);
    EXPECT_EQ(Count(first, "SettingButton"), 0);
    EXPECT_EQ(Count(later, "AlbumCard"), 6);
    EXPECT_EQ(Count(later, "SettingButton"), 1);

    // The interstitial is asked for by the second opening only, before its scene loads.
    std::vector<int> gameplayLoads, selectAlbum;
    for (std::size_t i = 0; i < run.trace.size(); ++i) {
        const json& line = run.trace[i];
        const std::string ev = line.value("ev", "");
        if (ev == "scene_load_start" && line.value("scene", "") == "Gameplay")
            gameplayLoads.push_back(static_cast<int>(i));
        if (ev == "ad" && line.value("placement", "") == "SelectAlbum" &&
            line.value("step", "") == "requested")
            selectAlbum.push_back(static_cast<int>(i));
    }
    ASSERT_EQ(gameplayLoads.size(), 2u);
    ASSERT_EQ(selectAlbum.size(), 1u);
    EXPECT_GT(selectAlbum[0], gameplayLoads[0]);
    EXPECT_LT(selectAlbum[0], gameplayLoads[1]);
}

}  // namespace
}  // namespace lt::testing
