/*
 * Classifies a panel key by substring, case respected, testing Screen, then Popup, then Noti, so
 * "PopupScreen" is a Screen.
 */
#include "foundation/game_helper.hpp"

namespace lt {

PanelType GameHelper::GetPanelType(std::string_view key) {
    if (key.find("Screen") != std::string_view::npos) return PanelType::Screen;
    if (key.find("Popup") != std::string_view::npos) return PanelType::Popup;
    if (key.find("Noti") != std::string_view::npos) return PanelType::Notification;
    return PanelType::None;
}

}  // namespace lt
