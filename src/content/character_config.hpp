#pragma once
// A purchasable performer look. Authored, read by no game rule yet.
#include <cstdint>
#include <string>

#include "content/content_enums.hpp"

namespace lt {

struct CharacterConfig {
    Character id = Character::Pink;
    std::string skeletonData;  // skin name in the performer skeleton
    std::string avatar;        // image; may be empty
    std::int32_t goldPrice = 0;
    std::int32_t adsPrice = 0;
};

}  // namespace lt
