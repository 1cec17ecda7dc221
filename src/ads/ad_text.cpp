/*
 * Each overload passes its argument on unconverted, so a float is not widened to double first.
 */
#include "ads/ad_text.hpp"

#include "platform/number_text.hpp"

namespace lt {

std::string AdNumberText(double value) {
    return platform::ShortestText(value);
}
std::string AdNumberText(float value) {
    return platform::ShortestText(value);
}

}  // namespace lt
