#pragma once
// The mixing buses, addressed by path. The master bus "bus:/" is the parent of the others.
#include <optional>
#include <string_view>

namespace lt::platform::audio {

enum class MixBus { Master = 0, Music = 1, Sfx = 2 };
inline constexpr int kMixBusCount = 3;

inline const char* MixBusPath(MixBus bus) {
    switch (bus) {
        case MixBus::Master:
            return "bus:/";
        case MixBus::Music:
            return "bus:/Music";
        case MixBus::Sfx:
            return "bus:/Sfx";
    }
    return "bus:/";
}

inline std::optional<MixBus> MixBusFromPath(std::string_view path) {
    for (MixBus bus : {MixBus::Master, MixBus::Music, MixBus::Sfx})
        if (path == MixBusPath(bus)) return bus;
    return std::nullopt;
}

// True when a sound routed to `bus` is heard through `ancestor`.
inline bool MixBusFeeds(MixBus bus, MixBus ancestor) {
    return ancestor == MixBus::Master || bus == ancestor;
}

}  // namespace lt::platform::audio
