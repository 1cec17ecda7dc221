#include "campaign/popup_campaign_revive.hpp"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

void PopupCampaignRevive::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup =
        gui ? gui->NewPanelAs<PopupCampaignRevive>(UiPanelType::PopupCampaignRevive) : nullptr;
    Instance = popup;
    if (popup) popup->OnAppear();
}

void PopupCampaignRevive::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    isInited = true;
    Init();
}

void PopupCampaignRevive::OnDisappear() {
    UIPanel::OnDisappear();
    if (Instance.get() == this) Instance.reset();
}

void PopupCampaignRevive::Init() {
    const bool rewarded = GameManager::EnableRewardAds();
    if (continueBtn) continueBtn->SetActive(!rewarded);
    if (continueBtnAds) continueBtnAds->SetActive(rewarded);
    _over = false;
    _adOnScreen = false;
    StopAllCoroutines();
    StartCoroutine(StartCountdown(kCountdownSeconds));
}

platform::Coroutine PopupCampaignRevive::StartCountdown(int time) {
    const double total = std::max(1, time);
    _remaining = total;
    int shown = -1;
    while (_remaining > 0) {
        const int second = std::max(1, static_cast<int>(std::ceil(_remaining)));
        if (countdownText && second != shown) {
            countdownText->text = std::to_string(second);
            platform::Trace::Emit("revive_countdown", {{"seconds", second}});
        }
        shown = second;
        if (countdownFill) countdownFill->fillAmount = static_cast<float>(_remaining / total);
        co_await platform::NextFrame();
        // Real time: the game is paused meanwhile. It holds while the ad is on screen, as the
        // game itself would be under a real full-screen ad.
        if (_adOnScreen)
            _adOnScreen = AdManager::Exists() && AdManager::Instance()->IsRewardedAdOnScreen();
        else
            _remaining -= platform::Time::unscaledDeltaTime();
    }
    if (countdownFill) countdownFill->fillAmount = 0;
    _over = true;
    // An ad still on its way must not revive the lost run behind the result.
    if (AdManager::Exists()) AdManager::Instance()->CancelRewardedAds(kPlacement);
    Close();
    if (CampaignPlayScreen* screen = CampaignPlayScreen::Instance()) screen->Complete();
}

void PopupCampaignRevive::Continue() {
    if (_over || IsClosing() || _adOnScreen) return;
    if (!AdManager::Exists()) {
        Revive();
        return;
    }
    platform::Ref<PopupCampaignRevive> self(this);
    const bool shown = AdManager::Instance()->ShowRewardedAds(kPlacement, [self] {
        if (self) self->Revive();
    });
    // Held until the ad is hidden; a reward on the way revives, else the countdown goes on.
    if (shown && !_over) _adOnScreen = AdManager::Instance()->IsRewardedAdOnScreen();
}

void PopupCampaignRevive::Revive() {
    // Only the open popup of a run still waiting for its revive pays out.
    if (_over || IsClosing() || !gameObject()->activeInHierarchy()) return;
    _over = true;
    StopAllCoroutines();
    if (CampaignPlayScreen* screen = CampaignPlayScreen::Instance()) screen->Revive();
    Close();
}

}  // namespace lt
