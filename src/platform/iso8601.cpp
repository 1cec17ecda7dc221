/*
 * Turns Fields into date-time text and back. Parse walks the text once from left to right:
 * ReadNumber and Skip move a shared position past each accepted piece, and the first mismatch
 * gives an empty result. Format writes the fields as given, without range checks. IsRealDate is a
 * separate step for callers that need the day to exist, since Parse accepts day 31 in every month.
 */
#include "platform/iso8601.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace lt::platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One to `maxDigits` decimal digits at `pos`; no sign or space, so "T-1:30" is not an hour.
std::optional<int> ReadNumber(std::string_view s, std::size_t& pos, int maxDigits) {
    int value = 0;
    int digits = 0;
    while (digits < maxDigits && pos < s.size() && IsDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    // The position only moves past digits, so it is unchanged on this path.
    if (digits == 0) return std::nullopt;
    return value;
}

// Leaves `pos` alone when `c` is not next, which lets Parse use it to test for the optional
// seconds and fraction.
bool Skip(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// "Z", "+HH:MM" or "-HH:MM" filling the rest of `s` from `pos`.
std::optional<int> ReadOffsetMinutes(std::string_view s, std::size_t pos) {
    if (s.substr(pos) == "Z") return 0;
    // The length test comes first and keeps the indexing up to pos + 5 inside the text.
    if (s.size() - pos != 6 || (s[pos] != '+' && s[pos] != '-') || s[pos + 3] != ':')
        return std::nullopt;
    for (std::size_t i : {pos + 1, pos + 2, pos + 4, pos + 5})
        if (!IsDigit(s[i])) return std::nullopt;
    int hours = (s[pos + 1] - '0') * 10 + (s[pos + 2] - '0');
    int minutes = (s[pos + 4] - '0') * 10 + (s[pos + 5] - '0');
    // "+14:00" gives 840 and passes; "+14:01" gives 841 and is refused.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" gives -(300 + 30) = -330.
    return (hours * 60 + minutes) * (s[pos] == '-' ? -1 : 1);
}

}  // namespace

std::string Iso8601::Format(const Fields& f, int fractionDigits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day,
                  f.hour, f.minute, f.second);
    std::string out = buffer;
    if (fractionDigits != 0) {
        char digits[24];
        // Zero padding keeps the place value: 1200 ticks become "0001200", which trims to "00012"
        // or cuts to "000" for three digits.
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(f.fraction));
        std::string_view text = digits;
        if (fractionDigits < 0) {
            while (!text.empty() && text.back() == '0') text.remove_suffix(1);
        } else {
            text = text.substr(0, static_cast<std::size_t>(std::min(fractionDigits, 7)));
        }
        // Trimming a zero fraction leaves nothing, and then the point is dropped too.
        if (!text.empty()) {
            out += '.';
            out += text;
        }
    }
    if (f.offsetMinutes) {
        int offset = *f.offsetMinutes;
        // The sign is written apart from the absolute value, so -30 gives "-00:30" and not a sign
        // on the minutes.
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      std::abs(offset) / 60, std::abs(offset) % 60);
        out += buffer;
    }
    return out;
}

bool Iso8601::IsRealDate(const Fields& f) {
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table, where February counts as 29 days.
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > kDays[f.month - 1]) return false;
    // 2000 is a leap year (divisible by 400), 1900 is not.
    bool leap = (f.year % 4 == 0 && f.year % 100 != 0) || f.year % 400 == 0;
    return f.month != 2 || f.day <= 28 || leap;
}

std::optional<Iso8601::Fields> Iso8601::Parse(std::string_view s) {
    Fields f;
    std::size_t pos = 0;
    auto number = [&](int maxDigits, int& into) {
        auto value = ReadNumber(s, pos, maxDigits);
        if (value) into = *value;
        return value.has_value();
    };
    if (!number(4, f.year) || !Skip(s, pos, '-') || !number(2, f.month) || !Skip(s, pos, '-') ||
        !number(2, f.day) || !Skip(s, pos, 'T') || !number(2, f.hour) || !Skip(s, pos, ':') ||
        !number(2, f.minute))
        return std::nullopt;
    if (Skip(s, pos, ':')) {
        if (!number(2, f.second)) return std::nullopt;
        if (Skip(s, pos, '.')) {
            int digits = 0;
            for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
                // Further digits must still be stepped over, or the offset would be looked for in
                // the middle of the fraction.
                if (digits == 7) continue;
                f.fraction = f.fraction * 10 + (s[pos] - '0');
                ++digits;
            }
            if (digits == 0) return std::nullopt;
            // Scales short fractions up to ticks: ".5" reads as 5 and becomes 5000000.
            for (; digits < 7; ++digits) f.fraction *= 10;
        }
    }
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 ||
        f.second > 60)
        return std::nullopt;
    if (pos == s.size()) return f;
    f.offsetMinutes = ReadOffsetMinutes(s, pos);
    if (!f.offsetMinutes) return std::nullopt;
    return f;
}

}  // namespace lt::platform
