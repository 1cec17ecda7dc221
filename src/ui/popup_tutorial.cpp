/*
 * Shows the tutorial popup and keeps it reachable through Instance until it disappears.
 */
#include "ui/popup_tutorial.hpp"

#include "ui/gui_manager.hpp"

namespace lt {

void PopupTutorial::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupTutorial>(UiPanelType::PopupTutorial);
    if (!panel) return;
    // Set before OnAppear, so code run while the panel appears can already use it.
    Instance = panel;
    panel->OnAppear();
}

void PopupTutorial::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    Init();
}

void PopupTutorial::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
}

}  // namespace lt
