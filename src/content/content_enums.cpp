/*
 * Converts the content enumerations to and from the names used in content files. Each enumeration
 * has one array in which an entry's position is the enumerator's value. The public functions pair
 * an enumeration with its array and leave the work to two templates, so reading and writing cannot
 * disagree about a name.
 */
#include "content/content_enums.hpp"

#include <array>
#include <charconv>

namespace lt {
namespace {

template <typename E, std::size_t N>
std::optional<E> Parse(std::string_view text, const std::array<const char*, N>& names) {
    // Names match exactly, including case: "Disco" gives 2, "disco" gives nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    int number = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "2x" parses as 2 but stops before the end and is refused.
    // Empty text fails in from_chars, and "6" is out of range for the six backgrounds.
    if (ec == std::errc() && end == text.data() + text.size() && number >= 0 &&
        static_cast<std::size_t>(number) < N)
        return static_cast<E>(number);
    return std::nullopt;
}

template <typename E, std::size_t N>
const char* Name(E value, const std::array<const char*, N>& names) {
    // A negative value wraps to a huge index, so this one comparison also keeps it out of the
    // array.
    auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : "?";
}

// The order must follow the enumerator values in the header, because position is the only link
// between them.
constexpr std::array<const char*, 6> kBackgrounds = {"None",      "Horror",   "Disco",
                                                     "Christmas", "TrapStem", "NewYear"};
constexpr std::array<const char*, 4> kScores = {"Miss", "Good", "Great", "Perfect"};
constexpr std::array<const char*, 2> kRewards = {"Coin", "Gift"};
constexpr std::array<const char*, 3> kCharacters = {"Pink", "Red", "Demo"};
constexpr std::array<const char*, 4> kKinds = {"beat", "effect", "melody", "voice"};

}  // namespace

const char* ToString(BackgroundType v) {
    return Name(v, kBackgrounds);
}
const char* ToString(ScoreType v) {
    return Name(v, kScores);
}
const char* ToString(RewardType v) {
    return Name(v, kRewards);
}
const char* ToString(Character v) {
    return Name(v, kCharacters);
}
const char* ToString(TrackKind v) {
    return Name(v, kKinds);
}

std::optional<BackgroundType> ParseBackgroundType(std::string_view t) {
    return Parse<BackgroundType>(t, kBackgrounds);
}
std::optional<ScoreType> ParseScoreType(std::string_view t) {
    return Parse<ScoreType>(t, kScores);
}
std::optional<RewardType> ParseRewardType(std::string_view t) {
    return Parse<RewardType>(t, kRewards);
}
std::optional<Character> ParseCharacter(std::string_view t) {
    return Parse<Character>(t, kCharacters);
}
std::optional<TrackKind> ParseTrackKind(std::string_view t) {
    return Parse<TrackKind>(t, kKinds);
}

}  // namespace lt
