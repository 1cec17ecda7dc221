#pragma once
// The toast: a short message that closes itself after a given time (real time, so that it also goes
// while the game is paused).
#include <string>

#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class Text;
}

namespace lt {

class PopupNotification : public UIPanel {
public:
    platform::Ref<platform::Text> txtMessage;

    static void Show(const std::string& message, float duration);

    UiPanelType GetId() const override { return UiPanelType::PopupNotification; }
    using UIPanel::OnAppear;
    void OnAppear(const std::string& message, float duration);
};

}  // namespace lt
