#pragma once
// The renderer in use, if any. Headless runs without screenshots have none: textures then stay
// in memory and nothing is drawn, while layout and raycasts work as usual. Changing the device
// bumps a generation so that textures uploaded to the old one upload again instead of touching
// handles that no longer exist.
#include <cstdint>

#include "platform/render/renderer.hpp"

namespace lt::platform {

class GraphicsDevice {
public:
    static Renderer* Current() { return _current; }
    static std::uint64_t Generation() { return _generation; }
    static void Set(Renderer* renderer) {
        _current = renderer;
        ++_generation;
    }

private:
    static inline Renderer* _current = nullptr;
    static inline std::uint64_t _generation = 1;
};

}  // namespace lt::platform
