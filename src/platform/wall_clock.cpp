#include "platform/wall_clock.hpp"

#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <ctime>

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
    auto elapsed = std::chrono::duration<double>(Time::unscaledTime() - s.unscaledAtSet);
    return s.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void WallClock::Set(TimePoint moment) {
    auto& s = State();
    s.fixed = true;
    s.base = moment;
    s.unscaledAtSet = Time::unscaledTime();
}

void WallClock::UseSystemClock() { State().fixed = false; }

int WallClock::UtcOffsetMinutes(TimePoint moment) {
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(moment));
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string WallClock::ToIso8601Local(TimePoint moment, int fractionDigits) {
    auto secs = std::chrono::floor<std::chrono::seconds>(moment);
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - secs).count() / 100;
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(secs));
    int offset = static_cast<int>(local.tm_gmtoff / 60);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string out = buffer;
    if (fractionDigits > 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(ticks));
        out += ".";
        out += std::string(frac).substr(0, static_cast<std::size_t>(fractionDigits));
    }
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return out + buffer;
}

std::optional<WallClock::TimePoint> WallClock::ParseIso8601(std::string_view text) {
    int y, mo, d, h, mi;
    int consumed = 0;
    std::string s(text);
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &consumed) != 5)
        return std::nullopt;
    std::size_t pos = static_cast<std::size_t>(consumed);
    int sec = 0;
    long long ticks = 0;
    if (pos < s.size() && s[pos] == ':') {
        int n = 0;
        if (std::sscanf(s.c_str() + pos, ":%2d%n", &sec, &n) != 1) return std::nullopt;
        pos += static_cast<std::size_t>(n);
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                if (digits < 7) {
                    ticks = ticks * 10 + (s[pos] - '0');
                    ++digits;
                }
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            while (digits++ < 7) ticks *= 10;
        }
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 60) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = sec;
    std::time_t t;
    if (pos == s.size()) {
        tm.tm_isdst = -1;
        t = std::mktime(&tm);
    } else if (s[pos] == 'Z' && pos + 1 == s.size()) {
        t = timegm(&tm);
    } else if ((s[pos] == '+' || s[pos] == '-') && s.size() - pos == 6 && s[pos + 3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
        int offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
        t = timegm(&tm) - offset * 60;
    } else {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(t) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::nanoseconds(ticks * 100));
}

WallClock::LocalParts WallClock::ToLocal(TimePoint moment) {
    std::tm local = LocalTm(std::chrono::system_clock::to_time_t(moment));
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_yday + 1, local.tm_wday};
}

}  // namespace lt::platform
