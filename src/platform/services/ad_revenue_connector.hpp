#pragma once
// The attribution service's ad-revenue connector: once started (and the service started), each
// revenue report becomes one "ad_revenue" line of attribution.jsonl.
#include <string>
#include <utility>
#include <vector>

namespace lt::platform {

// The mediation layers this game's own ad stack knows: its mediation SDK and the ad network it
// also talks to directly.
enum class MediationNetwork { HouseMediation, HouseNetwork, Custom };

const char* MediationNetworkName(MediationNetwork network);  // "house_mediation", ...

class AdRevenueConnector {
public:
    // Starts reporting revenue of every ad type.
    static void Start();
    static bool IsStarted();

    // Extra parameters keep their order. Reports arriving before the connector and the service
    // are started are dropped with a debug line.
    static void LogAdRevenue(
        const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
        const std::string& currency,
        const std::vector<std::pair<std::string, std::string>>& additionalParameters);

    static void Reset();
};

}  // namespace lt::platform
