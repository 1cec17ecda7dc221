// The coin counter.
#include "ui/money_tween.hpp"

#include <gtest/gtest.h>

#include "app/templates/kit_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

// Checks a coin label that counts towards the player's saved money instead of jumping to it.
// AddMoney and SpendMoney on the game manager set the count going, and the tests sample the number
// on show while frames run. The manager must exist and hold its 1,000 coins before the counter is
// built, because the counter shows that amount from the start.
class MoneyTweenTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Created as the splash scene creates it (its creation step asks for itself).
        gm = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ASSERT_EQ(GameManager::Instance(), gm);
        gm->SetEnabled(false);  // no start-up flow (services, home scene) in these tests
        gm->data.user.money = 1000;
        counter = kit::NewCoinCounter(Gui()->layerScreen->transform());
    }
    std::string Shown() const { return counter->moneyText->text; }

    GameManager* gm = nullptr;
    MoneyTween* counter = nullptr;
};

TEST_F(MoneyTweenTest, ASecondChangeRestartsFromTheShownValueAndEndsOnTheFinalAmount) {
    EXPECT_EQ(Shown(), "1,000");
    gm->AddMoney(1000);
    RunFor(0.1);
    int mid = counter->currentMoney();
    EXPECT_GT(mid, 1200);
    EXPECT_LT(mid, 1800);
    gm->AddMoney(8000);
    Step();
    EXPECT_GE(counter->currentMoney(), mid) << "continues from where it was, not from 2,000";
    // One frame may cover only a small part of the way to 10,000; the bound is 4,000.
    EXPECT_LT(counter->currentMoney(), 2000 + 8000 / 4);
    RunFor(0.1);
    EXPECT_LT(counter->currentMoney(), 10000);
    // The second count gets its own full duration, so it is still running after 0.1 s and done by
    // now.
    RunFor(0.15);
    EXPECT_EQ(Shown(), "10,000");
}

TEST_F(MoneyTweenTest, ARefusedSpendStopsTheCountWhereItIs) {
    gm->AddMoney(2000);
    RunFor(0.1);
    int mid = counter->currentMoney();
    ASSERT_LT(mid, 3000);
    // The saved 3,000 can't cover this. The refusal leaves that amount alone but still halts the
    // running count at mid.
    EXPECT_FALSE(gm->SpendMoney(1000000));
    RunFor(0.5);
    EXPECT_EQ(counter->currentMoney(), mid);
    EXPECT_EQ(gm->data.user.money, 3000);
    // Enabled again, it shows the saved amount at once.
    counter->gameObject()->SetActive(false);
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "3,000");
}

TEST_F(MoneyTweenTest, ACounterEnabledAfterAChangeShowsTheNewAmountAtOnce) {
    counter->gameObject()->SetActive(false);
    // Added to the starting 1,000, this makes exactly 1,234,567.
    gm->AddMoney(1234567 - 1000);
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "1,234,567");
    RunFor(0.3);
    EXPECT_EQ(Shown(), "1,234,567");
    // A successful spend counts down.
    EXPECT_TRUE(gm->SpendMoney(234567));
    Step();
    EXPECT_GT(counter->currentMoney(), 1000000);
    RunFor(0.25);
    EXPECT_EQ(Shown(), "1,000,000");
}

}  // namespace
}  // namespace lt::testing
