#include "app/templates/ui_templates.hpp"

#include "app/reward_wiring.hpp"
#include "ui/gui_manager.hpp"

namespace lt::app {

void RegisterUiTemplates() {
    GUIManager::SetOverlayBuilder([](GUIManager& gui) {
        BuildGuiOverlays(gui);
        BuildRewardOverlays(gui);
    });
    RegisterFrameworkPopups();
    // Each panel of the game adds its registration here, e.g. RegisterMainScreenTemplate().
}

}  // namespace lt::app
