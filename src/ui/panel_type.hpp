#pragma once
// Panel identifiers and kinds. A panel's kind follows from its identifier's name.
#include <string_view>

namespace lt {

// The kind of a panel decides its layer.
enum class PanelType { None = 0, Screen = 1, Popup = 2, Notification = 3, Loading = 4 };

enum class UiPanelType {
    None = 0,
    MainScreen = 1,
    PopupSetting = 2,
    PopupRate = 3,
    PopupTutorial = 4,
    PopupNoInternet = 5,
    PopupNotification = 6,
    PlayScreen = 7,
    DemoPopup = 8,
    DemoBottomPopup = 9,
    DemoSidePopup = 10,
    ScreenDemoShop = 11,
    PopupOnlineReward = 12,
    PopupLuckyWheel = 13,
    PopupOfflineReward = 14,
    PopupChestRoom = 15,
    PopupDailyReward = 16,
    PopupLeaderboard = 17,
    PopupConsent = 18,
    PopupInterAdsNotif = 19,
    CampaignPlayScreen = 20,
    PopupCampaignRevive = 21,
    PopupCampaignComplete = 22,
    PopupNoAds = 23,
    SdkPlaceHolder = 24,
};

// The enumerator's name ("PopupSetting"); "" for values outside the table.
std::string_view UiPanelTypeName(UiPanelType id);
// The kind of a panel identifier. Case-sensitive, in this order: "Screen", "Popup", "Noti";
// anything else is None.
PanelType PanelTypeOf(std::string_view key);
const char* PanelTypeName(PanelType type);

}  // namespace lt
