/*
 * Keeps a text in step with the saved coins. Enabling shows the amount at once and subscribes to
 * changes; disabling unsubscribes, so the counter catches up when enabled again.
 */
#include "ui/money_tween.hpp"

#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"

namespace lt {

int MoneyTween::SavedMoney() {
    // A counter never brings the game manager up by itself (it owns the whole run).
    return GameManager::Exists() ? Gm()->data.user.money : 0;
}

void MoneyTween::OnEnable() {
    if (!moneyText) moneyText = GetComponent<platform::Text>();
    UpdateMoneyText(SavedMoney());
    if (auto* hub = Evm()) hub->OnMoneyChange.AddListener(this, &MoneyTween::UpdateMoney);
}

void MoneyTween::OnDisable() {
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnMoneyChange.RemoveListener(this,
                                                                     &MoneyTween::UpdateMoney);
}

void MoneyTween::UpdateMoney(bool success) {
    platform::TweenManager::KillByTarget(this);
    if (!success) return;
    platform::Ref<MoneyTween> self(this);
    // Starts from the last shown value, so a change in mid-count causes no jump: stopped at 130 on
    // the way from 100 to 200, a new total of 250 counts from 130 to 250.
    platform::TweenManager::VirtualInt(_currentMoney, SavedMoney(), kCountTime,
                                       [self](int value) {
                                           if (self) self->UpdateMoneyText(value);
                                       })
        .SetEase(platform::Ease::Linear)
        .SetTarget(this, LifeToken());
}

void MoneyTween::UpdateMoneyText(int money) {
    // Recorded even without a text, so the next count starts correctly.
    _currentMoney = money;
    if (moneyText) moneyText->text = Utils::ToFormatString(money);
}

}  // namespace lt
