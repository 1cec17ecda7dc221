#pragma once
// Start-up of the interface: call RegisterUiTemplates() once before the panel manager is first
// used (before the game manager is created). It installs the panel manager's overlays (tutorial
// and loading) and registers every panel template under the template name the UI configuration
// uses for it. A new panel's template registers itself here (see RegisterUiTemplates).
#include "ui/panel_templates.hpp"

namespace lt::platform {
class Transform;
}

namespace lt {

class GUIManager;
class UIPanel;

namespace app {

void RegisterUiTemplates();

// The framework's own pieces (framework_popups.cpp, gui_overlays.cpp).
void RegisterFrameworkPopups();
void BuildGuiOverlays(GUIManager& gui);

}  // namespace app
}  // namespace lt
