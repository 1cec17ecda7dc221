// The calendar and timer rules of the reward features: the daily reward's claimable day by the
// local calendar, the free spin's remaining time and the online gift's rounding.
#include <gtest/gtest.h>

#include "platform/date_time.hpp"
#include "rewards/popup_daily_reward.hpp"
#include "rewards/popup_lucky_wheel.hpp"
#include "rewards/popup_online_reward.hpp"

namespace lt {
namespace {

platform::DateTime Local(const char* text) {
    // Without an offset the text is local time, whatever the machine's zone.
    auto tp = platform::WallClock::ParseIso8601(text);
    EXPECT_TRUE(tp) << text;
    return platform::DateTime::FromTimePoint(*tp);
}

TEST(DailyRewardCalendar, ClaimableOncePerLocalCalendarDay) {
    struct Case {
        const char* lastClaim;  // nullptr: never claimed
        const char* now;
        bool claimable;
    } cases[] = {
        {nullptr, "2026-06-10T12:00:00", true},
        {"2026-06-10T23:59:00", "2026-06-10T23:59:59", false},
        {"2026-06-10T23:59:00", "2026-06-11T00:00:00", true},
        {"2026-01-31T20:00:00", "2026-02-01T08:00:00", true},   // by the month
        {"2025-03-15T20:00:00", "2026-01-10T08:00:00", true},   // by the year
        {"2025-12-31T23:30:00", "2026-01-01T00:00:05", true},   // year end
        {"2026-02-10T09:00:00", "2026-01-20T09:00:00", true},   // put back, larger day
        {"2026-02-10T09:00:00", "2026-02-05T09:00:00", false},  // put back, smaller day
    };
    for (const auto& c : cases) {
        platform::DateTime last = c.lastClaim ? Local(c.lastClaim) : platform::DateTime::MinValue();
        EXPECT_EQ(PopupDailyReward::IsClaimable(last, Local(c.now)), c.claimable)
            << (c.lastClaim ? c.lastClaim : "never") << " -> " << c.now;
    }
}

TEST(LuckyWheelTimer, AFreeSpinWaitsOneIntervalFromTheLastFreeSpin) {
    const auto spin = Local("2026-06-10T10:00:00");
    EXPECT_LT(PopupLuckyWheel::GetRemainTime(platform::DateTime::MinValue(), spin, 14400), 0);
    EXPECT_EQ(PopupLuckyWheel::GetRemainTime(spin, spin, 14400), 14400);
    EXPECT_EQ(PopupLuckyWheel::GetRemainTime(spin, spin.AddSeconds(14399.7), 14400), 1);
    EXPECT_EQ(PopupLuckyWheel::GetRemainTime(spin, spin.AddSeconds(14400), 14400), 0);
    EXPECT_LT(PopupLuckyWheel::GetRemainTime(spin, spin.AddSeconds(14401), 14400), 0);
}

TEST(OnlineGiftTimer, ReadyOnceMoreThanHalfASecondPastTheInterval) {
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(0, 0, 300), 300);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(0, 300.5, 300), 0);  // -0.5 rounds to even 0
    EXPECT_LT(PopupOnlineReward::GetRemainTime(0, 300.6, 300), 0);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(100, 350, 300), 50);
}

TEST(OfflineGift, DueAfterTheTuningsTimeAwayButNotForANewPlayer) {
    const auto seen = Local("2026-06-10T10:00:00");
    EXPECT_FALSE(PopupOfflineReward::IsDue(seen, seen.AddSeconds(7199), 7200));
    EXPECT_TRUE(PopupOfflineReward::IsDue(seen, seen.AddSeconds(7200), 7200));
    EXPECT_FALSE(PopupOfflineReward::IsDue(seen, seen.AddSeconds(-86400), 7200));
    EXPECT_FALSE(PopupOfflineReward::IsDue(platform::DateTime::MinValue(), seen, 7200));
}

}  // namespace
}  // namespace lt
