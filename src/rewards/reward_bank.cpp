/*
 * Applies rewards to the game data held by the game manager and writes them out through Database.
 * Key changes follow a fixed order: change the count, save, then dispatch OnKeysChanged, so
 * listeners read a count that has already been handed to the save. Without a game manager,
 * payments and key changes do nothing. RewardAdSpace, at the end, shares one counter of open
 * popups to decide when the home ad is hidden or shown.
 */
#include "rewards/reward_bank.hpp"

#include "ads/ad_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "content/config_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/trace.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_panel.hpp"

namespace lt {

GameManager* RewardBank::Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

// Saves even when `coins` is 0 or less. PopupOfflineReward::Pay counts on this save to store the
// leaderboard rise it applies just before.
void RewardBank::PayCoins(int coins, std::string_view source) {
    auto* gm = Manager();
    if (!gm) return;
    if (coins > 0) gm->AddMoney(coins, source);
    Save();
}

// Coins and keys go out in a single save, so a kill in between cannot keep one half of the gift.
void RewardBank::PayGift(const GiftContent& gift, std::string_view source) {
    auto* gm = Manager();
    if (!gm) return;
    if (gift.coins > 0) gm->AddMoney(gift.coins, source);
    if (gift.keys > 0) {
        gm->data.user.SetKeyCount(gm->data.user.KeyCount() + gift.keys);
        platform::Trace::Emit(
            "keys", {{"keys", gm->data.user.KeyCount()}, {"source", std::string(source)}});
    }
    Save();
    if (gift.keys > 0) OnKeysChanged().Dispatch();
}

// `count` may be negative, which is how TakeKey works. The trace's "added" is the requested
// change, while "keys" is the count read back after setting it.
void RewardBank::AddKeys(int count) {
    auto* gm = Manager();
    if (!gm) return;
    gm->data.user.SetKeyCount(gm->data.user.KeyCount() + count);
    platform::Trace::Emit("keys", {{"keys", gm->data.user.KeyCount()}, {"added", count}});
    Save();
    OnKeysChanged().Dispatch();
}

void RewardBank::TakeKey() {
    AddKeys(-1);
}

int RewardBank::KeyCount() {
    auto* gm = Manager();
    return gm ? gm->data.user.KeyCount() : 0;
}

void RewardBank::Save() {
    if (auto* gm = Manager()) Database::SaveData(gm->data);
}

// The plus sign appears just when both parts are present; a gift without coins and keys gives an
// empty text.
std::string RewardBank::GiftText(const GiftContent& gift) {
    std::string text;
    if (gift.coins > 0) text = Utils::ToFormatString(gift.coins);
    if (gift.keys > 0) {
        if (!text.empty()) text += " + ";
        text += std::to_string(gift.keys) + (gift.keys == 1 ? " key" : " keys");
    }
    return text;
}

// Built on first use, so a listener can subscribe at any point of start-up.
EventRelay<>& RewardBank::OnKeysChanged() {
    static EventRelay<> relay;
    return relay;
}

const ExtraFeatureConfig& RewardBank::Tuning() {
    // Static because a reference to it is returned and must outlive the call.
    static const ExtraFeatureConfig none;
    auto* cfg = ConfigManager::Instance();
    return cfg && cfg->IsLoaded() ? cfg->gameCfg().extraFeatureConfig : none;
}

namespace {

int g_openRewardPopups = 0;

MaxMediationController* Mediation() {
    if (!AdManager::Exists()) return nullptr;
    return AdManager::Instance()->maxMediation.get();
}

}  // namespace

void RewardAdSpace::PopupOpened() {
    // Just the step from 0 to 1 hides the ad; further popups raise the count.
    if (g_openRewardPopups++ == 0)
        if (auto* backend = Mediation()) backend->HideMRec();
}

void RewardAdSpace::PopupClosed() {
    if (g_openRewardPopups > 0) --g_openRewardPopups;
    // With two popups open, the first close goes from 2 to 1 and stops here; the second reaches 0
    // and may bring the ad back.
    if (g_openRewardPopups > 0) return;
    auto* gui = GUIManager::Exists() ? GUIManager::Instance() : nullptr;
    UIPanel* screen = gui ? gui->GetCurrentScreen() : nullptr;
    if (screen && screen->GetId() == UiPanelType::MainScreen)
        if (auto* backend = Mediation()) backend->ShowMRec();
}

}  // namespace lt
