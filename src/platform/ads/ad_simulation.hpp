#pragma once
// Run-time control of the simulated ad networks, for the `ads` script command and tests:
//   {"fill": 0.5, "rewarded": {"latencyMs": 0}}   merges simulation values (AdSimSettings)
//   {"action": "finish"}                           the full-screen ad on screen runs to its end
//   {"action": "close"}                            the full-screen ad on screen is closed now
// Values and an action may come together; the values apply first.
#include <nlohmann/json.hpp>
#include <string>

namespace lt::platform {

class AdSimulation {
public:
    // False with a message naming what is wrong (nothing is changed then).
    static bool Apply(const nlohmann::json& command, std::string* error);
    // Every SDK stand-in back to its first state: run-time values, pending answers, units,
    // callbacks and views (the stored consent answer stays).
    static void ResetAll();
};

}  // namespace lt::platform
