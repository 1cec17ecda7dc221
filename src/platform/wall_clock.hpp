#pragma once
// The device's local date-time. Calendar features read it through here so that a run can be
// placed at any moment (--clock, the set_clock script command); a set clock then moves on with
// real (unscaled) time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Places "now" at `moment`, from the current frame on.
    static void Set(TimePoint moment);
    static void UseSystemClock();

    // The local UTC offset at `moment`, in minutes (from the TZ rules of the machine).
    static int UtcOffsetMinutes(TimePoint moment);

    // "2026-12-30T09:15:00.1234567+01:00" (local time with offset, seven fractional digits;
    // trailing zero digits kept as given by `fractionDigits`).
    static std::string ToIso8601Local(TimePoint moment, int fractionDigits = 7);
    // Accepts "YYYY-MM-DDTHH:MM[:SS[.fffffff]]" with "Z", "+HH:MM", "-HH:MM" or no offset (then
    // local time).
    static std::optional<TimePoint> ParseIso8601(std::string_view text);

    // Local calendar fields.
    struct LocalParts {
        int year, month, day, hour, minute, second, dayOfYear;  // dayOfYear 1..366
        int dayOfWeek;                                          // 0 = Sunday
    };
    static LocalParts ToLocal(TimePoint moment);
};

}  // namespace lt::platform
