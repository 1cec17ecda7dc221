#pragma once
// The ad code in a headless world with the game's interface: the SDK stand-ins answering at the
// next frame (no latency), a game manager holding the saved data (its start sequence held back),
// the services for analytics, and the ad objects as the splash scene holds them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ad_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "support/ui_world.hpp"

namespace lt {
class GameManager;
}

namespace lt::testing {

class AdsWorld : public UiWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // AdManager::Init and AdmobManager::Init, as the game manager does at start, and the frames
    // the SDKs take to start and load.
    void StartAds();
    // Merges simulation values (as the `ads` script command does).
    void Sim(const nlohmann::json& values);
    // Runs the full-screen ad on screen to its end and closes it; false when none is up.
    bool WatchAndClose();
    // Closes the full-screen ad on screen at once (no reward unless earned); false when none.
    bool CloseNow();
    // Steps whole frames until game time reaches `seconds` exactly (the last frame is shortened).
    void AdvanceGameTimeTo(double seconds);

    // Trace lines `ad` with this kind and step.
    int AdSteps(const std::string& kind, const std::string& step) const;
    // Analytics events logged (trace lines `analytics`) whose name ends with `suffix`.
    int AnalyticsEvents(const std::string& suffix) const;

    AdManager* ads = nullptr;
    MaxMediationController* max = nullptr;
    GameManager* gm = nullptr;

    static constexpr const char* kInterId = "test-inter";
    static constexpr const char* kRewardId = "test-reward";
    static constexpr const char* kBannerId = "test-banner";
    static constexpr const char* kMRecId = "test-mrec";
    static constexpr const char* kAoaId = "test-aoa";
};

}  // namespace lt::testing
