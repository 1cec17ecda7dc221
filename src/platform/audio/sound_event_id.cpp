/*
 * Converts a SoundEventId to and from 32 hex digits, eight per word, so that FromHex(ToHex(id))
 * gives back the same id.
 */
#include "platform/audio/sound_event_id.hpp"

namespace lt::platform {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string SoundEventId::ToHex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    // The shift runs from 28 down to 0, so the first digit holds the top four bits: 0x2a gives
    // "0000002a".
    for (int w = 0; w < 4; ++w)
        for (int d = 0; d < 8; ++d) text[w * 8 + d] = kDigits[(words[w] >> (28 - 4 * d)) & 0xF];
    return text;
}

std::optional<SoundEventId> SoundEventId::FromHex(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    SoundEventId id;
    for (int w = 0; w < 4; ++w) {
        std::uint32_t word = 0;
        for (int d = 0; d < 8; ++d) {
            int v = HexValue(text[w * 8 + d]);
            if (v < 0) return std::nullopt;
            // Earlier digits move up by four bits each time: "2a" goes 0, 2, 0x2a, and eight
            // digits fill the word exactly.
            word = (word << 4) | static_cast<std::uint32_t>(v);
        }
        id.words[w] = word;
    }
    return id;
}

}  // namespace lt::platform
