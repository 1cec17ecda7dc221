/*
 * Hashes the text "event:/" plus the event name, byte by byte, into a 128-bit number and prints
 * its two halves as zero-padded hex.
 */
#include "sound_id.hpp"

#include <cstdio>

namespace contentgen {

std::string SoundIdHex(std::string_view eventName) {
    using u128 = unsigned __int128;
    const u128 prime = (static_cast<u128>(0x0000000001000000ull) << 64) | 0x000000000000013Bull;
    u128 h = (static_cast<u128>(0x6C62272E07BB0142ull) << 64) | 0x62B821756295C58Dull;
    const std::string text = std::string("event:/") + std::string(eventName);
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= prime;
    }
    if (h == 0) h = 1;
    // Holds exactly the 32 digits and the terminating null.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(h >> 64),
                  static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace contentgen
