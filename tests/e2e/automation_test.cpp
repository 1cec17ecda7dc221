// The automation interface of the built game: scripts, exit codes and the trace.
#include <gtest/gtest.h>

#include "support/game_run.hpp"

namespace lt::testing {
namespace {

// Runs the built game with short scripts and judges it from outside, by its exit code, its printed
// output, the trace and the files it leaves. A good script must finish with code 0 and leave its
// steps in the trace in order, while a bad script or option must give a nonzero code and a message
// that points at the cause.
TEST(AutomationE2E, ScriptRunsInOrderAndTheTraceRecordsSceneLoadsAndLogLines) {
    TempDir dir;
    auto run = RunGame(dir.path(), dir / "data",
                       {R"({"wait": 0.5})", R"({"wait_until": {"scene": "Logo"}, "timeout": 5})",
                        R"({"dump": ")" + (dir / "dump.json").string() + R"("})"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Find gives a position in the trace, negative when nothing matches, so comparing two results
    // compares the order of the events.
    int start = run.Find("scene_load_start", "scene", "Logo");
    int loaded = run.Find("scene_loaded", "scene", "Logo");
    ASSERT_GE(start, 0);
    EXPECT_GT(loaded, start);
    auto scripts = run.Events("script");
    ASSERT_GE(scripts.size(), 3u);
    EXPECT_EQ(scripts[0]["command"], "wait");
    // The second command is traced only once the first has finished, so the gap between them is
    // the half second waited, give or take 0.05 s.
    EXPECT_NEAR(scripts[1]["rt"].get<double>() - scripts[0]["rt"].get<double>(), 0.5, 0.05);
    for (const auto& line : run.trace) {
        ASSERT_TRUE(line.contains("t") && line.contains("rt") && line.contains("frame")) << line;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "dump.json"));
}

TEST(AutomationE2E, BadScriptsFailWithTheLineNamed) {
    struct Case {
        std::vector<std::string> lines;
        std::string mustSay;
    };
    const Case cases[] = {
        {{R"({"wait": 0.1})", R"({"frobnicate": 1})"}, ":2: unknown command"},
        {{R"({"wait_until": {"scene": "Nowhere"}, "timeout": 0.3})"}, ":1: timed out"},
        {{R"({"wait": -1})"}, ":1: \"wait\" needs"},
        {{R"({"wait_until": {"exists": "**/NoSuchThing"}, "timeout": 0.2})"}, ":1: timed out"},
        {{"not json at all"}, ":1: not a command"},
        {{R"({"wait_until": {"beat_total": "four"}, "timeout": 0.2})"},
         ":1: the beat_total condition needs"},
        // No stage, no clock: the beats never come.
        {{R"({"wait_until": {"beat_total": 4}, "timeout": 0.2})"}, ":1: timed out"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps data saved by one run from reaching the next.
        TempDir dir;
        auto run = RunGame(dir.path(), dir / "data", c.lines);
        EXPECT_NE(run.exitCode, 0) << c.mustSay;
        EXPECT_NE(run.output.find(c.mustSay), std::string::npos) << run.output;
    }
}

TEST(AutomationE2E, BadArgumentsAreRefusedClearly) {
    TempDir dir;
    auto run = RunGame(dir.path(), dir / "data", {R"({"wait": 0})"}, {"--fps", "0"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--fps"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lt::testing
