#pragma once
// Game tuning and content.
#include <cstdint>

#include "content/album_config_group.hpp"
#include "content/extra_feature_config.hpp"

namespace lt {

struct GameConfig {
    AlbumConfigGroup albumConfigGroup;
    ExtraFeatureConfig extraFeatureConfig;
    std::int32_t maxOfflineRemindMinute = 720;
};

}  // namespace lt
