#include "app/game_wiring.hpp"

#include <nlohmann/json.hpp>

#include "ads/ads_setup.hpp"
#include "app/automation/automation.hpp"
#include "app/automation/stage_automation.hpp"
#include "app/reward_wiring.hpp"
#include "app/templates/freeplay_templates.hpp"
#include "app/templates/home_templates.hpp"
#include "app/templates/ui_automation.hpp"
#include "app/templates/ui_templates.hpp"
#include "player/game_data.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::app {
namespace {

void RegisterPlayerDump() {
    Automation::RegisterDumpSection("money", []() -> nlohmann::json {
        if (!GameManager::Exists()) return nullptr;
        return GameManager::Instance()->data.user.money;
    });
    // The saved game exactly as it would be written now.
    Automation::RegisterDumpSection("saved", []() -> nlohmann::json {
        if (!GameManager::Exists()) return nullptr;
        return nlohmann::json::parse(SerializeGameData(GameManager::Instance()->data));
    });
}

}  // namespace

void RegisterGame() {
    RegisterUiTemplates();
    RegisterHomeTemplates();
    RegisterRewards();
    RegisterFreePlayTemplates();
    RegisterUiAutomation();
    AdsSetup::RegisterTemplates();
    AdsSetup::RegisterAutomation();
    RegisterPlayerDump();
    RegisterStageAutomation();
}

}  // namespace lt::app
