#pragma once
// The 128-bit identifier of a sound event. All zero means "no sound".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

struct SoundEventId {
    std::array<std::uint32_t, 4> words{};

    constexpr bool IsNull() const {
        return words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0;
    }

    // 32 lowercase hex digits, first word first, each word most significant digit first.
    std::string ToHex() const;
    // Accepts exactly 32 hex digits (either case); anything else gives nullopt.
    static std::optional<SoundEventId> FromHex(std::string_view text);

    friend constexpr bool operator==(const SoundEventId&, const SoundEventId&) = default;
};

}  // namespace lt::platform

template <>
struct std::hash<lt::platform::SoundEventId> {
    std::size_t operator()(const lt::platform::SoundEventId& id) const noexcept {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (std::uint32_t w : id.words) {
            h ^= w;
            h *= 0x100000001b3ull;
        }
        return static_cast<std::size_t>(h);
    }
};
