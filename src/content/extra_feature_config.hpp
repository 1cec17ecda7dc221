#pragma once
// Reward and leaderboard tuning.
#include <cstdint>
#include <string>
#include <vector>

#include "content/tier_config.hpp"
#include "platform/animation_curve.hpp"

namespace lt {

// An authored text file, kept as its text.
struct TextAsset {
    std::string path;  // relative to the content folder
    std::string text;
    bool empty() const { return text.empty(); }
};

// A gift: coins and chest-room keys.
struct GiftContent {
    std::int32_t coins = 0;
    std::int32_t keys = 0;
};

struct ExtraFeatureConfig {
    std::int32_t onlineRewardInterval = 0;  // seconds
    std::int32_t onlineRewardValue = 0;
    std::int32_t freeSpinInterval = 0;  // seconds
    std::vector<std::int32_t> luckyWheelCoinRewardValues;
    std::vector<std::int32_t> chestRoomCoinRewardValues;
    std::vector<std::int32_t> dailyRewardCoinRewardValues;
    TextAsset nameList;  // {"names": [...]}
    std::vector<TierConfig> tierConfigs;
    std::string tierConfigPath;                 // content-tool path; not read at run time
    platform::AnimationCurve rankToScoreCurve;  // time = rank, value = score, made linear
    float a = 0;  // slope of the line through the two keys of largest rank
    float b = 0;  // its intercept
    std::int32_t minDecreaseRankOfflineTime = 0;  // seconds
    std::int32_t decreaseRankTimeInterval = 0;    // seconds
    std::int32_t decreaseRankScoreOffset = 0;

    // Time away after which a returning player is greeted with the offline gift.
    std::int32_t offlineRewardMinTime = 0;  // seconds
    // Coin prices of unlocking a locked album or track instead of watching the ad.
    std::int32_t albumUnlockPrice = 0;
    std::int32_t trackUnlockPrice = 0;
    // What each gift holds.
    GiftContent dailyGift;
    GiftContent wheelGift;
    GiftContent chestGift;
    GiftContent tierGift;
    // Lucky-wheel progress milestones (spins in the cycle) and the coins each pays.
    std::vector<std::int32_t> luckyWheelMilestones;
    std::vector<std::int32_t> luckyWheelMilestoneCoins;

    // The rank at which the last segment's line, raised by scoreOffset, reaches score 0.
    float GetMaxRankAtZeroScore(int scoreOffset) const;

    // The content tool's rule for a and b: with k0, k1 the keys of largest and second-largest
    // rank, a = (v1 - v0) / (r1 - r0) and b = v0 - r0 * a. False when there are no two ranks.
    static bool LineThroughLargestRanks(const platform::AnimationCurve& curve, float& a, float& b);
};

}  // namespace lt
