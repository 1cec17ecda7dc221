#pragma once
// Panel kind of an identifier, and bulk activation.
#include <string_view>
#include <vector>

#include "platform/game_object.hpp"
#include "ui/panel_type.hpp"

namespace lt {

class GameHelper {
public:
    // Case-sensitive, in this order: "Screen", "Popup", "Noti"; anything else is None.
    static PanelType GetPanelType(std::string_view key);

    template <typename Collection>
    static void SetActive(const Collection* objects, bool on) {
        if (!objects) return;
        for (auto* go : *objects)
            if (go) go->SetActive(on);
    }
    static void SetActive(const std::vector<platform::GameObject*>& objects, bool on) {
        SetActive(&objects, on);
    }
};

}  // namespace lt
