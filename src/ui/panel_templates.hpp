#pragma once
// Panel templates by name. A template is code that builds a panel's object tree under a parent
// (the layer of its kind) and returns its UIPanel. The UI configuration maps each panel id to a
// template name (UiConfig::panelInstances); the panel manager builds a panel from the template
// of that name the first time the panel is shown.
//
//   PanelTemplates::Register("PopupSetting", [](platform::Transform* parent) -> UIPanel* { ... });
//
// Registering a name again replaces the earlier template: the last one wins.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lt::platform {
class Transform;
}

namespace lt {

class UIPanel;

class PanelTemplates {
public:
    using Builder = std::function<UIPanel*(platform::Transform* parent)>;

    static void Register(std::string templateName, Builder builder);
    static void Unregister(std::string_view templateName);
    // nullptr when no template has that name.
    static const Builder* Find(std::string_view templateName);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace lt
