/*
 * Keeps the panel builders in one shared map, ordered by name and reached through Registry.
 */
#include "ui/panel_templates.hpp"

#include <map>

namespace lt {
namespace {

// Built on first use, so registration also works during static initialisation.
std::map<std::string, PanelTemplates::Builder, std::less<>>& Registry() {
    static std::map<std::string, PanelTemplates::Builder, std::less<>> templates;
    return templates;
}

}  // namespace

void PanelTemplates::Register(std::string templateName, Builder builder) {
    // An empty builder removes the name, so no empty callable is ever stored.
    if (!builder) {
        Unregister(templateName);
        return;
    }
    Registry()[std::move(templateName)] = std::move(builder);
}

void PanelTemplates::Unregister(std::string_view templateName) {
    auto& reg = Registry();
    if (auto it = reg.find(templateName); it != reg.end()) reg.erase(it);
}

// The pointer aims into the map and dangles once this name is unregistered or the map cleared.
const PanelTemplates::Builder* PanelTemplates::Find(std::string_view templateName) {
    auto& reg = Registry();
    auto it = reg.find(templateName);
    return it == reg.end() ? nullptr : &it->second;
}

std::vector<std::string> PanelTemplates::Names() {
    std::vector<std::string> out;
    for (auto& [name, builder] : Registry()) out.push_back(name);
    return out;
}

void PanelTemplates::Clear() {
    Registry().clear();
}

}  // namespace lt
