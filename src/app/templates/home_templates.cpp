#include "app/templates/home_templates.hpp"

#include "home/main_screen.hpp"
#include "home/popup_setting.hpp"
#include "ui/gui_manager.hpp"
#include "ui/panel_templates.hpp"

namespace lt::app {

void RegisterHomeTemplates() {
    PanelTemplates::Register("MainScreen", [](platform::Transform* parent) -> UIPanel* {
        return BuildMainScreen(parent);
    });
    PanelTemplates::Register("PopupSetting", [](platform::Transform* parent) -> UIPanel* {
        return BuildPopupSetting(parent);
    });
    // Going back from a screen ends on the main screen; the panel manager shows it through this.
    GUIManager::RegisterShow(UiPanelType::MainScreen, [] { MainScreen::Show(); });
    // A mode's screen opens the settings by type: with the way home, and never twice.
    GUIManager::RegisterShow(UiPanelType::PopupSetting, [] {
        if (!PopupSetting::Instance) PopupSetting::Show(true);
    });
}

}  // namespace lt::app
