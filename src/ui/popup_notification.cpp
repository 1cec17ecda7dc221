/*
 * Shows a toast: Show obtains the panel, then OnAppear fills in the message and schedules the
 * closing.
 */
#include "ui/popup_notification.hpp"

#include "platform/ui/text.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

void PopupNotification::Show(const std::string& message, float duration) {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    if (auto* panel = gui->NewPanelAs<PopupNotification>(UiPanelType::PopupNotification))
        panel->OnAppear(message, duration);
}

void PopupNotification::OnAppear(const std::string& message, float duration) {
    UIPanel::OnAppear();
    // Without a text object the toast still appears and its closing is still scheduled.
    if (txtMessage) txtMessage->text = message;
    ScheduleClose(duration);
}

}  // namespace lt
