#pragma once
// The look of an album's world, chosen from its genre: the stage backgrounds, the cover emblem and
// the house ads all draw from it.
#include <string>

namespace contentgen::art {

enum class Motif { CityNight, Disco, NeonGrid, Concert, Beach, Lounge, Space, Haunted, Winter };
inline constexpr int kMotifCount = 9;

// Known genre words pick their motif ("lofi" a night city, "disco" a mirror ball...); any other
// genre gets a stable motif of its own from its name.
Motif MotifForGenre(const std::string& genre);

}  // namespace contentgen::art
