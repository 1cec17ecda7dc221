/*
 * Picks the configured picture whose shape is closest to a slot's, skipping entries that are not
 * strings or do not load.
 */
#include "platform/ads/house_ad_creatives.hpp"

#include <cmath>
#include <limits>

#include "platform/render/assets.hpp"
#include "platform/render/screen.hpp"
#include "platform/settings.hpp"

namespace lt::platform {

SpritePtr HouseAdCreatives::Nearest(float aspect) {
    nlohmann::json list = Settings::GetObject("ads.house");
    auto it = list.find("creatives");
    if (it == list.end() || !it->is_array() || aspect <= 0) return nullptr;
    SpritePtr best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : *it) {
        if (!entry.is_string()) continue;
        SpritePtr sprite = Assets::LoadSprite(entry.get<std::string>());
        if (!sprite || sprite->height() <= 0) continue;
        // Logarithms compare shapes by ratio: for a square slot, 2:1 and 1:2 are equally far
        // (about 0.69), where plain subtraction would give 1 and 0.5.
        float distance = std::fabs(std::log(sprite->width() / sprite->height()) - std::log(aspect));
        // Strictly less, so the earlier entry in the list wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = sprite;
        }
    }
    return best;
}

SpritePtr HouseAdCreatives::ForScreen() {
    return Nearest(static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
}

}  // namespace lt::platform
