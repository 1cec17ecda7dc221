#pragma once
// A calendar moment as the saved game stores it: 100 ns ticks, either a local date-time taken
// from the device clock (written with its UTC offset) or an unspecified one such as the
// minimum value (written without offset).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wall_clock.hpp"

namespace lt::platform {

class DateTime {
public:
    enum class Kind { Unspecified, Local };

    DateTime() = default;  // the minimum date-time, 0001-01-01T00:00:00
    static DateTime MinValue() { return {}; }
    static DateTime Now();  // local, from WallClock
    static DateTime FromTimePoint(WallClock::TimePoint tp);

    Kind kind() const { return _kind; }
    bool IsMinValue() const { return _kind == Kind::Unspecified && _ticks == kMinTicks; }
    // Ticks of 100 ns since 1970-01-01 UTC (local values) or since 1970-01-01 in their own
    // unspecified frame.
    std::int64_t ticks() const { return _ticks; }

    // The moment as a clock time point; values the clock cannot hold are held at its ends.
    WallClock::TimePoint ToTimePoint() const;
    // Local values are limited to what the clock can hold (about 1678 to 2262); sums beyond
    // stop at the ends of that range instead of wrapping round to other dates.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Seconds from `other` to this (this - other); an unspecified value counts as UTC.
    double SecondsSince(const DateTime& other) const;
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }

    // Local calendar date (year, month, day) of this moment.
    WallClock::LocalParts LocalParts() const;
    // The start of this moment's local day.
    DateTime LocalDate() const;

    // ISO 8601: fraction up to 7 digits with trailing zeros dropped; local values carry their
    // offset ("2024-03-05T14:07:33.1234567+01:00"); the minimum is "0001-01-01T00:00:00".
    std::string ToIso8601() const;
    // Accepts what ToIso8601 writes, also "Z" and offset-less texts (unspecified). Refuses
    // dates that do not exist (30 February), offsets beyond 14 hours and local values outside
    // the clock's range.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::int64_t MinLocalTicks();
    static std::int64_t MaxLocalTicks();

private:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 0001-01-01T00:00:00 relative to 1970-01-01.
    static constexpr std::int64_t kMinTicks = -62135596800LL * kTicksPerSecond;
    std::int64_t _ticks = kMinTicks;
    Kind _kind = Kind::Unspecified;
};

}  // namespace lt::platform
