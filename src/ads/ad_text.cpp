#include "ads/ad_text.hpp"

#include <charconv>

namespace lt {

namespace {
template <typename T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}
}  // namespace

std::string AdNumberText(double value) {
    return Shortest(value);
}
std::string AdNumberText(float value) {
    return Shortest(value);
}

}  // namespace lt
