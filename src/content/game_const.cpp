/*
 * Looks the attribution key up in the settings on each call.
 */
#include "content/game_const.hpp"

#include "platform/settings.hpp"

namespace lt {

std::string GameConst::AttributionDevKey() {
    return platform::Settings::GetString("attribution.devKey");
}

}  // namespace lt
