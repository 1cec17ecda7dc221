#include "platform/date_time.hpp"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lt::platform {
namespace {

constexpr std::int64_t kTicks = 10'000'000;

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d) {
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

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

WallClock::TimePoint ToTimePoint(std::int64_t ticks) {
    return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
        std::chrono::nanoseconds(ticks * 100)));
}

}  // namespace

DateTime DateTime::FromTimePoint(WallClock::TimePoint tp) {
    DateTime dt;
    dt._ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count() / 100;
    dt._kind = Kind::Local;
    return dt;
}

DateTime DateTime::Now() { return FromTimePoint(WallClock::Now()); }

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime dt = *this;
    dt._ticks += static_cast<std::int64_t>(seconds * kTicks);
    return dt;
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(_ticks - other._ticks) / kTicks;
}

WallClock::LocalParts DateTime::LocalParts() const {
    if (_kind == Kind::Local) return WallClock::ToLocal(ToTimePoint(_ticks));
    std::int64_t secs = FloorDiv(_ticks, kTicks);
    std::int64_t days = FloorDiv(secs, 86400);
    std::int64_t rem = secs - days * 86400;
    int y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    int doy = static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
    int dow = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return {y, static_cast<int>(m), static_cast<int>(d), static_cast<int>(rem / 3600),
            static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60), doy, dow};
}

DateTime DateTime::LocalDate() const {
    auto p = LocalParts();
    return AddSeconds(-(p.hour * 3600.0 + p.minute * 60.0 + p.second) -
                      static_cast<double>(((_ticks % kTicks) + kTicks) % kTicks) / kTicks);
}

std::string DateTime::ToIso8601() const {
    std::int64_t frac = ((_ticks % kTicks) + kTicks) % kTicks;
    auto p = LocalParts();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    std::string out = buffer;
    if (frac != 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(frac));
        std::string f = digits;
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    if (_kind == Kind::Local) {
        int offset = WallClock::UtcOffsetMinutes(ToTimePoint(_ticks - frac));
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      std::abs(offset) / 60, std::abs(offset) % 60);
        out += buffer;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string s(text);
    int y, mo, d, h, mi, sec = 0, consumed = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &consumed) != 5)
        return std::nullopt;
    std::size_t pos = static_cast<std::size_t>(consumed);
    std::int64_t frac = 0;
    if (pos < s.size() && s[pos] == ':') {
        int n = 0;
        if (std::sscanf(s.c_str() + pos, ":%2d%n", &sec, &n) != 1) return std::nullopt;
        pos += static_cast<std::size_t>(n);
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                if (digits < 7) {
                    frac = frac * 10 + (s[pos] - '0');
                    ++digits;
                }
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            while (digits++ < 7) frac *= 10;
        }
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    std::int64_t wallTicks =
        (DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
         mi * 60 + sec) * kTicks + frac;
    DateTime dt;
    if (pos == s.size()) {
        dt._ticks = wallTicks;  // unspecified: kept as written
        dt._kind = Kind::Unspecified;
        return dt;
    }
    int offsetMinutes = 0;
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
        offsetMinutes = 0;
    } else if ((s[pos] == '+' || s[pos] == '-') && s.size() - pos == 6 && s[pos + 3] == ':' &&
               std::isdigit(static_cast<unsigned char>(s[pos + 1])) &&
               std::isdigit(static_cast<unsigned char>(s[pos + 2])) &&
               std::isdigit(static_cast<unsigned char>(s[pos + 4])) &&
               std::isdigit(static_cast<unsigned char>(s[pos + 5]))) {
        int oh = (s[pos + 1] - '0') * 10 + (s[pos + 2] - '0');
        int om = (s[pos + 4] - '0') * 10 + (s[pos + 5] - '0');
        offsetMinutes = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    dt._ticks = wallTicks - static_cast<std::int64_t>(offsetMinutes) * 60 * kTicks;
    dt._kind = Kind::Local;  // a moment with an offset is read as the local date-time
    return dt;
}

}  // namespace lt::platform
