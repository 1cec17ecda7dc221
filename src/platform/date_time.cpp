/*
 * Converts date-times between 100 ns ticks from 1970, calendar fields and ISO 8601 text. Local
 * values count from 1970 UTC and go through WallClock for the device's zone; unspecified values
 * have no zone and are split by day arithmetic alone. Parse runs the other way, from fields to
 * days to ticks, and takes a given offset off to reach UTC. AddSeconds holds local values to the
 * clock's range and unspecified ones to years 1 to 9999.
 */
#include "platform/date_time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/iso8601.hpp"

namespace lt::platform {
namespace {

// The tick and the ISO fraction share one unit, so Parse adds a fraction and ToIso8601 writes one
// without scaling.
constexpr std::int64_t kTicks = Iso8601::kFractionTicks;

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, which puts the leap day last. 2024-03-05 gives era 5, yoe 24, doy
    // 4 and doe 8770, so 5 * 146097 + 8770 - 719468 = 19787 days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d) {
    // Inverse of DaysFromCivil: 19787 becomes 739255, then era 5, doe 8770, yoe 24, doy 4 and mp
    // 0, which is 5 March 2024.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A day inside the clock's own ends, so that an offset or a rounding never steps over them.
constexpr std::int64_t kClockMargin = 86400 * kTicks;

std::int64_t ClockTicks(bool max) {
    using Duration = WallClock::TimePoint::duration;
    constexpr std::int64_t perTick =
        std::chrono::duration_cast<Duration>(std::chrono::nanoseconds(100)).count();
    const std::int64_t limit =
        (max ? Duration::max() : Duration::min()).count() / (perTick > 0 ? perTick : 1);
    return max ? limit - kClockMargin : limit + kClockMargin;
}

WallClock::TimePoint TicksToTimePoint(std::int64_t ticks) {
    // Clamped before the multiplication: the minimum date-time is about -6.2e17 ticks, and 100
    // times that does not fit in 64 bits.
    ticks = std::clamp(ticks, ClockTicks(false), ClockTicks(true));
    return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
        std::chrono::nanoseconds(ticks * 100)));
}

}  // namespace

DateTime DateTime::FromTimePoint(WallClock::TimePoint tp) {
    DateTime dt;
    dt._ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count() / 100;
    dt._kind = Kind::Local;
    return dt;
}

DateTime DateTime::Now() {
    return FromTimePoint(WallClock::Now());
}

std::int64_t DateTime::MinLocalTicks() {
    return ClockTicks(false);
}

std::int64_t DateTime::MaxLocalTicks() {
    return ClockTicks(true);
}

WallClock::TimePoint DateTime::ToTimePoint() const {
    return lt::platform::TicksToTimePoint(_ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime dt = *this;
    // NaN would fail both range tests and reach the integer cast, which is undefined for it.
    // Infinities stop at the ends.
    if (std::isnan(seconds)) return dt;
    // Unspecified values span years 1 to 9999; local ones the clock's range.
    const double lo = static_cast<double>(_kind == Kind::Local ? MinLocalTicks() : kMinTicks);
    const double hi =
        static_cast<double>(_kind == Kind::Local ? MaxLocalTicks() : 253402300799LL * kTicks);
    // The double only picks the branch. Around 2024 ticks are near 1.7e16, where doubles lie 2
    // apart, so the in-range sum is made in integers.
    double sum = static_cast<double>(_ticks) + seconds * kTicks;
    if (sum >= hi)
        dt._ticks = _kind == Kind::Local ? MaxLocalTicks() : 253402300799LL * kTicks;
    else if (sum <= lo)
        dt._ticks = _kind == Kind::Local ? MinLocalTicks() : kMinTicks;
    else
        dt._ticks = std::clamp(_ticks + static_cast<std::int64_t>(seconds * kTicks),
                               static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi));
    return dt;
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(_ticks - other._ticks) / kTicks;
}

WallClock::LocalParts DateTime::LocalParts() const {
    if (_kind == Kind::Local) return WallClock::ToLocal(TicksToTimePoint(_ticks));
    // Floors instead of truncating, for times before 1970: tick -1 gives second -1, day -1 and rem
    // 86399, which is 23:59:59 on 1969-12-31.
    std::int64_t secs = FloorDiv(_ticks, kTicks);
    std::int64_t days = FloorDiv(secs, 86400);
    std::int64_t rem = secs - days * 86400;
    int y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    int doy = static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
    // days % 7 lies between -6 and 6, so adding 11 keeps the sum positive; day 0 gives 4, with
    // Sunday as 0.
    int dow = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return {y,
            static_cast<int>(m),
            static_cast<int>(d),
            static_cast<int>(rem / 3600),
            static_cast<int>(rem / 60 % 60),
            static_cast<int>(rem % 60),
            doy,
            dow};
}

DateTime DateTime::LocalDate() const {
    auto p = LocalParts();
    return AddSeconds(-(p.hour * 3600.0 + p.minute * 60.0 + p.second) -
                      static_cast<double>(((_ticks % kTicks) + kTicks) % kTicks) / kTicks);
}

std::string DateTime::ToIso8601() const {
    // Brings a negative remainder into range: tick -1 becomes 9999999, counted from the start of
    // the second it falls in.
    std::int64_t frac = ((_ticks % kTicks) + kTicks) % kTicks;
    auto p = LocalParts();
    Iso8601::Fields fields{p.year, p.month, p.day, p.hour, p.minute, p.second, frac, std::nullopt};
    if (_kind == Kind::Local)
        fields.offsetMinutes = WallClock::UtcOffsetMinutes(TicksToTimePoint(_ticks - frac));
    return Iso8601::Format(fields, Iso8601::kTrimmedFraction);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto f = Iso8601::Parse(text);
    // No leap second and nothing before the minimum value.
    if (!f || f->year < 1 || f->second > 59 || !Iso8601::IsRealDate(*f)) return std::nullopt;
    std::int64_t days =
        DaysFromCivil(f->year, static_cast<unsigned>(f->month), static_cast<unsigned>(f->day));
    std::int64_t wallTicks =
        (days * 86400 + f->hour * 3600 + f->minute * 60 + f->second) * kTicks + f->fraction;
    DateTime dt;
    if (!f->offsetMinutes) {
        dt._ticks = wallTicks;  // unspecified: kept as written
        dt._kind = Kind::Unspecified;
        return dt;
    }
    // 14:07:33+01:00 is 13:07:33 UTC, so the offset is subtracted.
    dt._ticks = wallTicks - static_cast<std::int64_t>(*f->offsetMinutes) * 60 * kTicks;
    if (dt._ticks < MinLocalTicks() || dt._ticks > MaxLocalTicks()) return std::nullopt;
    dt._kind = Kind::Local;  // a moment with an offset is read as the local date-time
    return dt;
}

}  // namespace lt::platform
