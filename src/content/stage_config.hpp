#pragma once
// The stage's authored pieces: the performer skeleton with its default look and idle animations,
// and the template (picture) of each special background.
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_enums.hpp"
#include "foundation/serialized_dictionary.hpp"

namespace lt {

struct StageConfig {
    std::string performerSkeleton;  // skeleton file, relative to the content folder
    std::int32_t performerCount = 7;
    std::string defaultSkin;             // worn without a track
    std::string staticIdleAnim;          // looping resting pose
    std::vector<std::string> idleAnims;  // fidgets played once between resting poses
    SerializedDictionary<BackgroundType, std::string> specialBackgroundTemplateMap;  // -> image
};

}  // namespace lt
