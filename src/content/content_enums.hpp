#pragma once
// Enumerations that content records carry and several subsystems share, with their names as
// written in content files.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lt {

enum class BackgroundType : std::int32_t {
    None = 0,
    Horror = 1,
    Disco = 2,
    Christmas = 3,
    TrapStem = 4,
    NewYear = 5
};
enum class ScoreType : std::int32_t { Miss = 0, Good = 1, Great = 2, Perfect = 3 };
enum class RewardType : std::int32_t { Coin = 0, Gift = 1 };
enum class Character : std::int32_t { Pink = 0, Red = 1, Demo = 2 };
// What a track is, for its button and its performer's skin.
enum class TrackKind : std::int32_t { Beat = 0, Effect = 1, Melody = 2, Voice = 3 };

const char* ToString(BackgroundType value);
const char* ToString(ScoreType value);
const char* ToString(RewardType value);
const char* ToString(Character value);
const char* ToString(TrackKind value);

// By name ("Disco") or by number ("2"); nullopt for anything else.
std::optional<BackgroundType> ParseBackgroundType(std::string_view text);
std::optional<ScoreType> ParseScoreType(std::string_view text);
std::optional<RewardType> ParseRewardType(std::string_view text);
std::optional<Character> ParseCharacter(std::string_view text);
std::optional<TrackKind> ParseTrackKind(
    std::string_view text);  // "beat", "effect", "melody", "voice"

}  // namespace lt
