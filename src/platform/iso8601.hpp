#pragma once
// ISO 8601 date-time text as the game reads and writes it: "YYYY-MM-DDTHH:MM[:SS[.fffffff]]"
// followed by "Z", "+HH:MM", "-HH:MM" or nothing. Only the text lives here; what the fields mean
// (local, UTC, unspecified) is up to the caller (DateTime, WallClock).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

class Iso8601 {
public:
    static constexpr std::int64_t kFractionTicks = 10'000'000;  // 100 ns ticks in a second

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        std::int64_t fraction = 0;  // 100 ns ticks, 0 .. kFractionTicks - 1
        // Empty for text without an offset; "Z" reads as 0.
        std::optional<int> offsetMinutes;
    };

    // Writes the fraction with up to seven digits and its trailing zeros dropped (none at all
    // for a whole second).
    static constexpr int kTrimmedFraction = -1;
    // `fractionDigits` >= 0: exactly that many digits (at most seven), cut off, not rounded; 0
    // writes no fraction. The offset is written when `fields.offsetMinutes` holds one.
    static std::string Format(const Fields& fields, int fractionDigits);

    // Fraction digits past the seventh are read and dropped. Seconds may be 60 (a leap second);
    // callers that cannot hold one reject it themselves. Fields are not checked against the
    // month's length (IsRealDate does).
    // Offsets beyond +-14:00 or with minutes past 59 are refused.
    static std::optional<Fields> Parse(std::string_view text);
    // The day exists in its month (29 February only in leap years).
    static bool IsRealDate(const Fields& fields);
};

}  // namespace lt::platform
