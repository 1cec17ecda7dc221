#pragma once
// Numbers in the ad code's debug lines, written as short as they read back exactly
// ("3", "294", "0.5").
#include <string>

namespace lt {

std::string AdNumberText(double value);
std::string AdNumberText(float value);

}  // namespace lt
