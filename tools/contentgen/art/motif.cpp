/*
 * Chooses a Motif from free-form genre text: the text is lowercased and searched for known words,
 * and the first table entry found in it decides. Text with no known word gets a motif from its
 * hash instead.
 */
#include "motif.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "rng.hpp"

namespace contentgen::art {

Motif MotifForGenre(const std::string& genre) {
    std::string g = genre;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(g.begin(), g.end(), g.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Order is priority, since words match anywhere in the text. "citypop" must stay ahead of
    // "pop" to give CityNight, and "synthpop" gives NeonGrid because "synth" comes before "pop".
    static const std::pair<const char*, Motif> words[] = {
        {"lofi", Motif::CityNight},    {"lo-fi", Motif::CityNight},   {"chill", Motif::CityNight},
        {"hiphop", Motif::CityNight},  {"hip-hop", Motif::CityNight}, {"hip hop", Motif::CityNight},
        {"rnb", Motif::CityNight},     {"r&b", Motif::CityNight},     {"citypop", Motif::CityNight},
        {"disco", Motif::Disco},       {"funk", Motif::Disco},        {"house", Motif::Concert},
        {"dance", Motif::Disco},       {"synth", Motif::NeonGrid},    {"edm", Motif::NeonGrid},
        {"electro", Motif::NeonGrid},  {"techno", Motif::NeonGrid},   {"trance", Motif::NeonGrid},
        {"dubstep", Motif::NeonGrid},  {"trap", Motif::NeonGrid},     {"drill", Motif::NeonGrid},
        {"horror", Motif::Haunted},    {"haunt", Motif::Haunted},     {"spook", Motif::Haunted},
        {"halloween", Motif::Haunted}, {"christmas", Motif::Winter},  {"xmas", Motif::Winter},
        {"winter", Motif::Winter},     {"holiday", Motif::Winter},    {"club", Motif::Concert},
        {"rock", Motif::Concert},      {"pop", Motif::Concert},       {"punk", Motif::Concert},
        {"metal", Motif::Concert},     {"indie", Motif::Concert},     {"reggae", Motif::Beach},
        {"latin", Motif::Beach},       {"tropic", Motif::Beach},      {"samba", Motif::Beach},
        {"bossa", Motif::Beach},       {"afro", Motif::Beach},        {"ska", Motif::Beach},
        {"jazz", Motif::Lounge},       {"soul", Motif::Lounge},       {"blues", Motif::Lounge},
        {"swing", Motif::Lounge},      {"lounge", Motif::Lounge},     {"gospel", Motif::Lounge},
        {"ambient", Motif::Space},     {"space", Motif::Space},       {"chiptune", Motif::Space},
        {"cosmic", Motif::Space},      {"orchestral", Motif::Space},
    };
    for (const auto& [word, motif] : words)
        if (g.find(word) != std::string::npos) return motif;
    // The cast needs Motif's values to run from 0 to kMotifCount - 1 without gaps. Hashing the
    // lowercased text makes spellings that differ only in ASCII case agree.
    return static_cast<Motif>(HashName(g) % kMotifCount);
}

}  // namespace contentgen::art
