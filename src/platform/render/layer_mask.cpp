/*
 * Keeps a single table of 32 layer names for the whole program and turns names into layer numbers
 * and bit masks.
 */
#include "platform/render/layer_mask.hpp"

#include <array>

namespace lt::platform {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Unknown names add no bit. {"Water", "UI"} gives 1 << 4 | 1 << 5, which is 48.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    // Slots 0 to 7 cannot be renamed; such a call is ignored.
    if (layer >= 8 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace lt::platform
