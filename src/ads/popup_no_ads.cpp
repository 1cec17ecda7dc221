/*
 * Trades a watched rewarded ad for a stretch of time without ads. TryNoAds asks the ad facade for
 * the ad, and its reward callback writes the end time into the player's data, then dispatches
 * OnNoAdsGranted, which closes the open popup through the listener set in RegisterEvent. OnAppear
 * and OnDisappear hide and bring back the medium rectangle around that.
 */
#include "ads/popup_no_ads.hpp"

#include "ads/ad_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

namespace {
MaxMediationController* Mediation() {
    if (!AdManager::Exists() || AdManager::applicationIsQuitting) return nullptr;
    AdManager* ads = AdManager::Instance();
    return ads ? ads->maxMediation.get() : nullptr;
}

// Strictly before the end: a period that ends at this very moment no longer counts.
bool NoAdsPeriodRunning() {
    return GameManager::Exists() &&
           platform::DateTime::Now() < GameManager::Instance()->data.user.noAdsUntil;
}
}  // namespace

void PopupNoAds::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupNoAds>(UiPanelType::PopupNoAds);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

void PopupNoAds::OnAppear() {
    UIPanel::OnAppear();
    bool running = NoAdsPeriodRunning();
    if (tryButton) tryButton->SetActive(!running);
    if (periodRunning) periodRunning->SetActive(running);
    if (auto* mediation = Mediation()) mediation->HideMRec();
}

void PopupNoAds::RegisterEvent() {
    // RemoveListener below passes the same cast pointer and method, the pair this listener was
    // added with.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnNoAdsGranted.AddListener(static_cast<UIPanel*>(this), &UIPanel::Close);
}

void PopupNoAds::UnregisterEvent() {
    if (EventGlobalManager::Exists() && !EventGlobalManager::applicationIsQuitting)
        if (auto* hub = EventGlobalManager::Instance())
            hub->OnNoAdsGranted.RemoveListener(static_cast<UIPanel*>(this), &UIPanel::Close);
}

void PopupNoAds::TryNoAds() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The callback captures nothing, so the reward is still granted when the popup is gone by
    // then.
    ads->ShowRewardedAds(kPlacement, [] {
        if (!GameManager::Exists()) return;
        // From now, replacing any later end: two rewards a minute apart end 3 minutes after the
        // second.
        GameManager::Instance()->data.user.noAdsUntil =
            platform::DateTime::Now().AddSeconds(kNoAdsSeconds);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnNoAdsGranted.Dispatch();
    });
}

void PopupNoAds::OnDisappear() {
    UIPanel::OnDisappear();
    // Stays hidden while ads are off, as they are during the period just granted.
    if (auto* mediation = Mediation()) mediation->ShowMRec();
    // A newer popup may already have taken Instance, which must then stay.
    if (Instance == this) Instance.reset();
}

}  // namespace lt
