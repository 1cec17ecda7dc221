/*
 * Checks what the attribution service and the ad revenue connector write to attribution.jsonl. The
 * key goes from the settings into InitSDK, StartSDK adds a start record, and revenue reports
 * follow only once the connector has been started too. An invalid key keeps the whole chain from
 * recording. Whatever happens, the key itself must not turn up in the data folder, the log or the
 * trace.
 */
#include "platform/services/attribution.hpp"

#include "platform/services/ad_revenue_connector.hpp"
#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using AttributionTest = testing::ServicesTest;
using testing::Settle;

// Long and distinctive, so that finding it in a file or a log line cannot be a coincidence.
const std::string kDevKey = "Zq7Lw2Xk9PvR4sT8uY1nMb";

// Brings both parts up in order: host and key, then the service, then the connector. The key is
// read from the settings during the call, so a test must merge it first.
void StartWithKeyFromSettings() {
    Attribution::SetIsDebug(false);
    Attribution::SetHost("", "attribution.example");
    Attribution::InitSDK(Settings::GetString("services.attribution.devKey"), "com.looptroupe.game");
    Attribution::StartSDK();
    AdRevenueConnector::Start();
}

TEST_F(AttributionTest, RecordsTheStartAndEachRevenueReportButNeverTheKey) {
    Settings::Merge({{"services", {{"attribution", {{"devKey", kDevKey}}}}}});
    StartWithKeyFromSettings();
    ASSERT_TRUE(Attribution::IsStarted());
    AdRevenueConnector::LogAdRevenue("HouseAds", MediationNetwork::HouseMediation, 0.03, "USD",
                                     {{"country", "DE"},
                                      {"ad_unit", "unit-1"},
                                      {"ad_type", "interstitial"},
                                      {"placement", "SelectAlbum"}});
    AdRevenueConnector::LogAdRevenue("HouseAdsAdapter", MediationNetwork::HouseMediation, 0.001,
                                     "USD", {});
    Settle();

    auto records = ReadJsonLines("attribution.jsonl");
    // One start record and two revenue reports; the report with no parameters counts like the
    // other.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "start");
    EXPECT_EQ(records[0]["app_id"], "com.looptroupe.game");
    EXPECT_EQ(records[0]["host"], "attribution.example");
    EXPECT_EQ(records[1]["kind"], "ad_revenue");
    EXPECT_EQ(records[1]["monetization_network"], "HouseAds");
    EXPECT_EQ(records[1]["mediation_network"], "house_mediation");
    EXPECT_DOUBLE_EQ(records[1]["revenue"].get<double>(), 0.03);
    EXPECT_EQ(records[1]["currency"], "USD");
    EXPECT_EQ(records[1]["params"], (nlohmann::json{{"country", "DE"},
                                                    {"ad_unit", "unit-1"},
                                                    {"ad_type", "interstitial"},
                                                    {"placement", "SelectAlbum"}}));
    EXPECT_EQ(records[2]["monetization_network"], "HouseAdsAdapter");

    // Has the preferences saved first, so that the scan of the data folder covers them as well.
    PlayerPrefs::Save();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        EXPECT_EQ(ReadFile(entry.path()).find(kDevKey), std::string::npos) << entry.path();
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(kDevKey), std::string::npos) << line.text;
    for (const auto& line : trace) EXPECT_EQ(line.dump().find(kDevKey), std::string::npos);
}

TEST_F(AttributionTest, WithoutAValidKeyTheServiceDoesNotStartNorRecord) {
    // An empty key, one with spaces and a semicolon, and one with a line break.
    for (const std::string key : {"", "abc def;rm -rf", "key\nline"}) {
        // Each round needs a clean start: an error line left from the round before would satisfy
        // the check for an explanation.
        Attribution::Reset();
        log.Clear();
        Settings::Merge({{"services", {{"attribution", {{"devKey", key}}}}}});
        StartWithKeyFromSettings();
        EXPECT_FALSE(Attribution::IsStarted());
        AdRevenueConnector::LogAdRevenue("HouseAds", MediationNetwork::HouseMediation, 0.5, "USD",
                                         {});
        EXPECT_FALSE(std::filesystem::exists(dataDir / "attribution.jsonl"));
        bool explained = false;
        for (const auto& line : log.Lines()) {
            explained |= line.level == LogLevel::Error;
            // An empty text is found in any line, so this search makes sense only for the other
            // two keys.
            if (!key.empty()) {
                EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
            }
        }
        EXPECT_TRUE(explained) << "an error line says why";
    }
}

TEST_F(AttributionTest, RevenueBeforeTheConnectorStartsIsDropped) {
    Attribution::InitSDK(kDevKey, "app");
    Attribution::StartSDK();
    // The connector's Start was left out, so this report goes unrecorded even though the service
    // itself is running.
    AdRevenueConnector::LogAdRevenue("HouseAds", MediationNetwork::HouseMediation, 0.5, "USD", {});
    EXPECT_EQ(ReadJsonLines("attribution.jsonl").size(), 1u) << "only the start";
}

}  // namespace
}  // namespace lt::platform
