#pragma once
// The 32 object layers (GameObject::layer) by name. Layer 2, "Ignore Raycast", is left out by
// the pointer: objects on it neither receive nor block pointer events.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lt::platform {

class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr std::uint32_t kEverything = 0xffffffffu;
    // What pointer queries look at unless told otherwise.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer (8..31) for the game.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace lt::platform
