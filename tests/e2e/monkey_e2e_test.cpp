// A short seeded random-input soak of the built game: every screen it reaches, with the
// invariants checked after every step (the long run is the same command with more seconds).
#include <gtest/gtest.h>

#include "support/game_run.hpp"

namespace lt::testing {
namespace {

TEST(MonkeyE2E, ASeededRunKeepsEveryInvariantAndReachesMoreThanTheHomeScreen) {
    TempDir dir;
    const nlohmann::json quickAds = {
        {"ads", {{"autoClose", true}, {"closeDelay", 0.5}, {"rewardSeconds", 0.5}}}};
    auto run =
        RunGame(dir.path(), dir / "data",
                {quickAds.dump(), R"({"wait_until": {"panel": "MainScreen"}, "timeout": 60})",
                 R"({"monkey": {"seed": 11, "seconds": 90}})"},
                {"--seed", "11"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto reports = run.Events("monkey");
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports[0];
    EXPECT_TRUE(report["ok"].get<bool>()) << report;
    EXPECT_GT(report["steps"].get<int>(), 50) << report;
    EXPECT_GT(report["taps"].get<int>(), 10) << report;
    EXPECT_GE(report["stepsByScene"].size(), 2u) << "home and at least one album: " << report;
}

}  // namespace
}  // namespace lt::testing
