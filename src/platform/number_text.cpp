/*
 * Finds the shortest decimal text for a float or double, through std::to_chars where available and
 * by trying printf precisions elsewhere.
 */
#include "platform/number_text.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace lt::platform {
namespace {

template <typename T>
std::string Shortest(T value) {
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
#else
    // Nine significant digits identify every finite float and 17 every finite double, so the loop
    // needs no more.
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= most; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // Parses at the value's own precision. For 0.25f one digit gives "0.2", which differs, and
        // two give "0.25".
        T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buffer, nullptr))
                                            : static_cast<T>(std::strtod(buffer, nullptr));
        if (back == value) break;
    }
    return buffer;
#endif
}

}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

}  // namespace lt::platform
