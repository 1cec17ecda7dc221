#pragma once
// The UI's data side: which template builds each panel, and the UI atlas. The templates
// themselves are built in code.
#include <string>
#include <vector>

#include "foundation/serialized_dictionary.hpp"

namespace lt {

struct UiConfig {
    // Panel identifier (the UiPanelType name, "MainScreen") -> template name.
    SerializedDictionary<std::string, std::string> panelInstances;
    std::string screenTemplate;
    std::string popupTemplate;
    std::string buttonTemplate;
    std::vector<std::string> atlas;  // files of the UI atlas, relative to the content folder
};

}  // namespace lt
