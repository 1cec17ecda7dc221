/*
 * Tells the wall-clock time and converts it to and from local calendar fields and ISO 8601 text.
 * Now reads the system clock until Set supplies a moment, from which time runs on with the game's
 * unscaled time; UseSystemClock switches back. The conversions work on the moment they are given
 * and do not depend on that mode.
 */
#include "platform/wall_clock.hpp"

#include <algorithm>
#include <ctime>

#include "platform/iso8601.hpp"
#include "platform/time.hpp"

namespace lt::platform {
namespace {

struct ClockState {
    bool fixed = false;
    WallClock::TimePoint base;
    double unscaledAtSet = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::tm LocalTm(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    auto& s = State();
    if (!s.fixed) return std::chrono::system_clock::now();
    // The set clock keeps running: set at unscaled time 10 and read at 12.5, it gives the base
    // plus 2.5 seconds.
    auto elapsed = std::chrono::duration<double>(Time::unscaledTime() - s.unscaledAtSet);
    return s.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void WallClock::Set(TimePoint moment) {
    auto& s = State();
    s.fixed = true;
    s.base = moment;
    s.unscaledAtSet = Time::unscaledTime();
}

void WallClock::UseSystemClock() {
    State().fixed = false;
}

int WallClock::UtcOffsetMinutes(TimePoint moment) {
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(moment));
    // tm_gmtoff is in seconds east of UTC, so 19800 gives 330. It belongs to the given moment,
    // daylight saving included.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string WallClock::ToIso8601Local(TimePoint moment, int fractionDigits) {
    // Floor keeps the fraction non-negative before 1970: -0.25 s becomes second -1 plus 0.75 s,
    // which is 7,500,000 ticks of 100 ns.
    auto secs = std::chrono::floor<std::chrono::seconds>(moment);
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - secs).count() / 100;
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(secs));
    Iso8601::Fields fields{local.tm_year + 1900,
                           local.tm_mon + 1,
                           local.tm_mday,
                           local.tm_hour,
                           local.tm_min,
                           local.tm_sec,
                           ticks,
                           static_cast<int>(local.tm_gmtoff / 60)};
    return Iso8601::Format(fields, std::max(fractionDigits, 0));
}

std::optional<WallClock::TimePoint> WallClock::ParseIso8601(std::string_view text) {
    auto f = Iso8601::Parse(text);
    if (!f || !Iso8601::IsRealDate(*f)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = f->year - 1900;
    tm.tm_mon = f->month - 1;
    tm.tm_mday = f->day;
    tm.tm_hour = f->hour;
    tm.tm_min = f->minute;
    tm.tm_sec = f->second;
    std::time_t t;
    if (f->offsetMinutes) {
        // timegm reads the fields as UTC, so the offset is taken off: 1970-01-01 12:00 at +120
        // minutes gives 43200 - 7200 = 36000.
        t = timegm(&tm) - *f->offsetMinutes * 60;
    } else {
        tm.tm_isdst = -1;  // local time, with whatever daylight saving applies then
        t = std::mktime(&tm);
    }
    // Only moments the clock can hold, with a day to spare, rather than a wrapped-round date.
    using Duration = TimePoint::duration;
    constexpr std::int64_t kPerSecond =
        std::chrono::duration_cast<Duration>(std::chrono::seconds(1)).count();
    // In whole seconds: a 64-bit nanosecond clock holds 9223372036, which leaves 9223285636 after
    // the spare day.
    constexpr std::int64_t kLimit = Duration::max().count() / kPerSecond - 86400;
    if (t > kLimit || t < -kLimit) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::nanoseconds(f->fraction * 100));
}

WallClock::LocalParts WallClock::ToLocal(TimePoint moment) {
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(moment));
    // Month and day of year are shifted to start at 1, while the weekday stays 0 for Sunday.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,     local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_yday + 1, local.tm_wday};
}

}  // namespace lt::platform
