#pragma once
// The coin counter: shows the saved coin amount and, when coins are added or spent, counts
// from the shown value to the new amount in 0.2 s. A refused spend stops a running count where
// it is.
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Text;
}

namespace lt {

class MoneyTween : public ZOBehaviour {
public:
    static constexpr float kCountTime = 0.2f;

    platform::Ref<platform::Text> moneyText;

    // Listener of OnMoneyChange (true: the change took place).
    void UpdateMoney(bool success);
    void UpdateMoneyText(int money);
    int currentMoney() const { return _currentMoney; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int SavedMoney();
    int _currentMoney = 0;
};

}  // namespace lt
