#pragma once
// The `ad` trace line: {"ev":"ad","kind":...,"placement":...,"step":...}. Steps: requested,
// countdown, shown, closed, rewarded, refused, failed. The SDK stand-ins write shown, closed,
// rewarded and failed; the game's ad code writes requested, countdown and refused.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lt::platform {

class AdTrace {
public:
    static void Emit(std::string_view kind, std::string_view placement, std::string_view step,
                     const nlohmann::json& extra = nlohmann::json::object());
};

}  // namespace lt::platform
