/*
 * Turns ad revenue reports into JSON records in the file shared with the attribution service. A
 * report passes two switches, the flag set by Start and Attribution::IsStarted, and is dropped
 * rather than queued when either is off, so both must be on before the first report that counts.
 * Reset clears the connector's own flag and leaves the service as it is.
 */
#include "platform/services/ad_revenue_connector.hpp"

#include <atomic>

#include "platform/log.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/attribution_records.hpp"
#include "platform/services/local_time_text.hpp"

namespace lt::platform {
namespace {
std::atomic<bool> g_started{false};
}  // namespace

const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::HouseMediation:
            return "house_mediation";
        case MediationNetwork::HouseNetwork:
            return "house_network";
        case MediationNetwork::Custom:
            return "custom";
    }
    // Reached by a value outside the enumerators, which is then reported like Custom.
    return "custom";
}

void AdRevenueConnector::Start() {
    g_started = true;
}

bool AdRevenueConnector::IsStarted() {
    return g_started;
}

void AdRevenueConnector::LogAdRevenue(
    const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
    const std::string& currency,
    const std::vector<std::pair<std::string, std::string>>& additionalParameters) {
    if (!g_started || !Attribution::IsStarted()) {
        Log::Debug("Attribution: ad revenue dropped, the connector is not started");
        return;
    }
    nlohmann::ordered_json record;
    record["time"] = FormatLocalIso8601(std::chrono::system_clock::now());
    record["kind"] = "ad_revenue";
    record["monetization_network"] = monetizationNetwork;
    record["mediation_network"] = MediationNetworkName(mediationNetwork);
    record["revenue"] = revenue;
    record["currency"] = currency;
    // The reference points into the record, whose ordered storage is a vector: adding a field to
    // the record while params is in use could leave it dangling.
    auto& params = record["params"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : additionalParameters) params[name] = value;
    AttributionRecords().Append(record);
}

void AdRevenueConnector::Reset() {
    g_started = false;
}

}  // namespace lt::platform
