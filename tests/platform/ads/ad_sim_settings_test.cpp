// Simulation values from the settings and the `ads` command.
#include <gtest/gtest.h>

#include "ads_sdk_fixture.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "platform/log.hpp"

namespace lt::platform::testing {
namespace {

class AdSimSettingsTest : public AdsSdkTest {};

// Runs each bad object through AdSimSettings::Apply and compares the whole message, which names a
// nested key by its path, such as rewarded.autoClose. The second half does the same for the `ads`
// command, whose finish action is refused while no full-screen ad is up.
TEST_F(AdSimSettingsTest, BadValuesAreRefusedByNameAndChangeNothing) {
    struct Case {
        nlohmann::json values;
        const char* message;
    };
    for (const Case& c : {
             Case{{{"fil", 1}}, "unknown ad setting fil"},
             Case{{{"fill", 1.5}}, "fill must be a number from 0 to 1"},
             Case{{{"fill", "half"}}, "fill must be a number from 0 to 1"},
             Case{{{"rewarded", {{"autoClose", true}}}}, "unknown ad setting rewarded.autoClose"},
             Case{{{"rewarded", 0}}, "rewarded must be an object"},
             Case{{{"latencyMs", -1}}, "latencyMs must be a number of 0 or more"},
             Case{{{"density", 0}}, "density must be a number above 0"},
             Case{{{"consent", {{"answer", "maybe"}}}},
                  "consent.answer must be \"ask\", \"allow\" or \"deny\""},
             Case{{{"fill", 0}, {"showFail", 2}}, "showFail must be a number from 0 to 1"},
         }) {
        std::string error;
        EXPECT_FALSE(AdSimSettings::Apply(c.values, &error)) << c.values.dump();
        EXPECT_EQ(error, c.message);
        // The last case pairs a valid fill of 0 with a showFail of 2. Reading 1.0 here shows that
        // one bad value rejects the whole object, its valid neighbours included.
        EXPECT_EQ(AdSimSettings::Fill(AdSimKind::Interstitial), 1.0);  // nothing was taken
    }
    std::string error;
    EXPECT_FALSE(AdSimulation::Apply({{"action", "skip"}}, &error));
    EXPECT_EQ(error, "\"ads\" action must be \"finish\" or \"close\"");
    EXPECT_FALSE(AdSimulation::Apply({{"action", "finish"}}, &error));
    EXPECT_EQ(error, "\"ads\" action finish: no full-screen ad is on screen");
    EXPECT_FALSE(AdSimulation::Apply(nlohmann::json::array(), &error));
}

TEST_F(AdSimSettingsTest, AKindsOwnValueWinsOverTheCommonOneAndRunTimeValuesOverTheSettings) {
    Settings::Merge(
        {{"ads", {{"sim", {{"fill", 0.4}, {"rewarded", {{"fill", 0.2}}}, {"latencyMs", 900}}}}}});
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Interstitial), 0.4);
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Rewarded), 0.2);
    EXPECT_DOUBLE_EQ(AdSimSettings::LatencySeconds(AdSimKind::Banner), 0.9);
    Sim({{"fill", 0.7}, {"banner", {{"latencyMs", 100}}}});
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Interstitial), 0.7);
    // The run-time fill of 0.7 is a common value, so it does not reach rewarded ads: their own 0.2
    // from the settings is more specific and still wins. Being specific counts before being newer.
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Rewarded), 0.2);
    EXPECT_DOUBLE_EQ(AdSimSettings::LatencySeconds(AdSimKind::Banner), 0.1);
    // Reset drops only the run-time values, so the merged settings show through again and fill
    // goes from 0.7 back to 0.4.
    AdSimSettings::Reset();
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Interstitial), 0.4);
    // Defaults per kind.
    EXPECT_DOUBLE_EQ(AdSimSettings::CloseDelay(AdSimKind::Interstitial), 5);
    EXPECT_DOUBLE_EQ(AdSimSettings::CloseDelay(AdSimKind::AppOpen), 3);
    EXPECT_GT(AdSimSettings::Revenue(AdSimKind::Rewarded),
              AdSimSettings::Revenue(AdSimKind::Banner));
}

TEST_F(AdSimSettingsTest, AMalformedSettingsValueIsReportedOnceAndTheDefaultUsed) {
    Settings::Merge({{"ads", {{"sim", {{"fill", "lots"}, {"showFail", 0.25}}}}}});
    // The capture starts after the merge, so the report counted below has to come from reading the
    // value, not from merging it.
    LogCapture log;
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Interstitial), 1.0);
    EXPECT_DOUBLE_EQ(AdSimSettings::ShowFail(AdSimKind::Interstitial),
                     0.25);  // the valid part stays
    // A second read of the same bad fill, through another kind, must not add a second report.
    EXPECT_DOUBLE_EQ(AdSimSettings::Fill(AdSimKind::Rewarded), 1.0);
    EXPECT_EQ(log.Count("Settings ads.sim: fill must be a number from 0 to 1; the default is used"),
              1);
}

}  // namespace
}  // namespace lt::platform::testing
