/*
 * Shows the no-connection popup through the GUI manager and schedules its closing; a null manager
 * or panel ends Show quietly.
 */
#include "ui/popup_no_internet.hpp"

#include "ui/gui_manager.hpp"

namespace lt {

void PopupNoInternet::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    if (auto* panel = gui->NewPanelAs<PopupNoInternet>(UiPanelType::PopupNoInternet))
        panel->OnAppear();
}

void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    ScheduleClose(kShowTime);
}

}  // namespace lt
