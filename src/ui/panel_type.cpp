/*
 * Converts panel identifiers and kinds to names, and derives a kind from an identifier's name.
 */
#include "ui/panel_type.hpp"

#include <array>

namespace lt {

std::string_view UiPanelTypeName(UiPanelType id) {
    // Indexed by the enumerator's value, so the entries must follow UiPanelType in order from 0 to
    // 24. A new enumerator needs an entry here and a larger array size.
    static constexpr std::array<std::string_view, 25> kNames = {
        "None",
        "MainScreen",
        "PopupSetting",
        "PopupRate",
        "PopupTutorial",
        "PopupNoInternet",
        "PopupNotification",
        "PlayScreen",
        "DemoPopup",
        "DemoBottomPopup",
        "DemoSidePopup",
        "ScreenDemoShop",
        "PopupOnlineReward",
        "PopupLuckyWheel",
        "PopupOfflineReward",
        "PopupChestRoom",
        "PopupDailyReward",
        "PopupLeaderboard",
        "PopupConsent",
        "PopupInterAdsNotif",
        "CampaignPlayScreen",
        "PopupCampaignRevive",
        "PopupCampaignComplete",
        "PopupNoAds",
        "SdkPlaceHolder",
    };
    // A negative value turns into a huge index and so fails the bound check too.
    auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

const char* PanelTypeName(PanelType type) {
    switch (type) {
        case PanelType::None:
            return "None";
        case PanelType::Screen:
            return "Screen";
        case PanelType::Popup:
            return "Popup";
        case PanelType::Notification:
            return "Notification";
        case PanelType::Loading:
            return "Loading";
    }
    return "None";
}

// The first match wins: "PopupNotification" holds both "Popup" and "Noti" and gives Popup.
// "SdkPlaceHolder" matches nothing and gives None. Loading is never returned.
PanelType PanelTypeOf(std::string_view key) {
    if (key.find("Screen") != std::string_view::npos) return PanelType::Screen;
    if (key.find("Popup") != std::string_view::npos) return PanelType::Popup;
    if (key.find("Noti") != std::string_view::npos) return PanelType::Notification;
    return PanelType::None;
}

}  // namespace lt
