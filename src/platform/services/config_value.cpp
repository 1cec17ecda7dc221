/*
 * Reads a configuration text as a boolean, a whole number or a double, parsing it anew at each
 * call. The Try methods do the parsing and return none for a text that does not fit; the Value
 * methods build on them and turn none into a warning with false or 0. An empty text counts as
 * readable and gives false or 0 without a warning.
 */
#include "platform/services/config_value.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/log.hpp"

namespace lt::platform {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void WarnUnreadable(const std::string& text, const char* type) {
    Log::Warning("Remote configuration value \"" + text + "\" is not a " + type);
}

// The whole text as a finite double, if it is one.
bool ParseDouble(const std::string& text, double* out) {
    // strtod skips leading white space, so it has to be refused here; trailing characters are
    // caught by the end test below.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    // strtod does not clear errno on success, so an old ERANGE would otherwise reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

}  // namespace

std::optional<bool> ConfigValue::TryBoolean() const {
    std::string text = Lower(_text);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (text == no) return false;
    return std::nullopt;
}

std::optional<long long> ConfigValue::TryLong() const {
    if (_text.empty()) return 0;
    // Base 10 is fixed, so "010" reads as 10. A text that strtoll cannot take whole, or that
    // overflows, falls through to the reading as a double.
    if (!std::isspace(static_cast<unsigned char>(_text.front()))) {
        errno = 0;
        char* end = nullptr;
        long long value = std::strtoll(_text.c_str(), &end, 10);
        if (end == _text.c_str() + _text.size() && errno != ERANGE) return value;
    }
    double number;
    // "30.0" gives 30 and "3e2" gives 300, while "2.5" fails the trunc test. The limit lies just
    // under 2^63, about 9.22e18, so the cast cannot overflow; "1e19" gives none.
    if (ParseDouble(_text, &number) && number == std::trunc(number) && std::fabs(number) < 9.2e18)
        return static_cast<long long>(number);
    return std::nullopt;
}

std::optional<double> ConfigValue::TryDouble() const {
    if (_text.empty()) return 0.0;
    double number;
    if (ParseDouble(_text, &number)) return number;
    return std::nullopt;
}

bool ConfigValue::BooleanValue() const {
    if (auto v = TryBoolean()) return *v;
    WarnUnreadable(_text, "boolean");
    return false;
}

long long ConfigValue::LongValue() const {
    if (auto v = TryLong()) return *v;
    WarnUnreadable(_text, "whole number");
    return 0;
}

double ConfigValue::DoubleValue() const {
    if (auto v = TryDouble()) return *v;
    WarnUnreadable(_text, "number");
    return 0;
}

}  // namespace lt::platform
