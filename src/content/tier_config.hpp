#pragma once
// One leaderboard tier.
#include <cstdint>
#include <string>

#include "content/content_enums.hpp"

namespace lt {

struct TierConfig {
    std::string tierName;
    std::int32_t scoreRequire = 0;
    std::string icon;  // image; "file.json#region" names a region of an atlas
    RewardType rewardType = RewardType::Coin;
    std::int32_t coinRewardValue = 0;
};

}  // namespace lt
