/*
 * Lets an automation script wait for a panel to open or close and read which panels are showing. A
 * condition's argument becomes a panel name and a wanted state, the name is resolved to an id, and
 * the panel manager is asked; the dump sections go the other way, from panels to names. Each query
 * first checks that the panel manager exists, so asking too early reports closed or empty.
 */
#include "app/templates/ui_automation.hpp"

#include <optional>
#include <string>

#include "app/automation/automation.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_panel.hpp"

namespace lt {

namespace {

// Tries ids from 0 upwards until one has an empty name, so it relies on the enum values being
// contiguous: a nameless gap would hide every panel after it.
std::optional<UiPanelType> PanelByName(const std::string& name) {
    for (int i = 0;; ++i) {
        std::string_view n = UiPanelTypeName(static_cast<UiPanelType>(i));
        if (n.empty()) return std::nullopt;
        if (n == name) return static_cast<UiPanelType>(i);
    }
}

nlohmann::json Names(const std::vector<UIPanel*>& panels) {
    nlohmann::json out = nlohmann::json::array();
    for (UIPanel* p : panels) out.push_back(std::string(UiPanelTypeName(p->GetId())));
    return out;
}

bool IsOpen(UiPanelType id) {
    return GUIManager::Exists() && GUIManager::Instance()->IsOpen(id);
}

}  // namespace

void RegisterUiAutomation() {
    app::Automation::RegisterCondition(
        "panel", [](const nlohmann::json& arg, app::CommandContext& ctx) {
            std::string name;
            bool open = true;
            if (arg.is_string()) {
                name = arg.get<std::string>();
            } else if (arg.is_object() && arg.contains("name") && arg["name"].is_string()) {
                name = arg["name"].get<std::string>();
                if (arg.contains("open")) {
                    if (!arg["open"].is_boolean()) {
                        // Fail reports a malformed argument; a plain false just means the state is
                        // not reached yet.
                        ctx.Fail("the panel condition's \"open\" must be true or false");
                        return false;
                    }
                    open = arg["open"].get<bool>();
                }
            } else {
                ctx.Fail("the panel condition needs a panel name, e.g. \"PopupSetting\"");
                return false;
            }
            auto id = PanelByName(name);
            if (!id) {
                ctx.Fail("unknown panel \"" + name + "\"");
                return false;
            }
            // Comparing with the wanted state serves both forms: for "open": false, a closed panel
            // gives false == false, so the condition holds.
            return IsOpen(*id) == open;
        });
    app::Automation::RegisterDumpSection("screens", [] {
        return GUIManager::Exists() ? Names(GUIManager::Instance()->ScreenStack())
                                    : nlohmann::json::array();
    });
    app::Automation::RegisterDumpSection("popups", [] {
        return GUIManager::Exists() ? Names(GUIManager::Instance()->ShowingPopups())
                                    : nlohmann::json::array();
    });
}

}  // namespace lt
