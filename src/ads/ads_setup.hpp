#pragma once
// Start-up of the ad code, for the application (the ad popups' templates and the `ads` script
// command are app's: app/templates/ads_templates.hpp, app/game_wiring.cpp):
//   AdsSetup::CreateServices()      the persistent ad objects as the splash scene holds them, and
//                                   the ad values remote configuration tunes; before the game
//                                   manager starts (it then calls AdManager::Init and
//                                   AdmobManager::Init)
#include "services/remote_config_targets.hpp"

namespace lt {

class AdManager;

class AdsSetup {
public:
    static AdManager* CreateServices();
    // Reads and writes of the ad-side values of remote configuration.
    static RemoteConfigTargets RemoteTargets();
};

}  // namespace lt
