#pragma once
// Date-times as the service stand-ins write them: ISO 8601 in the device's local time with its
// UTC offset, to the second ("2024-03-05T14:07:33+01:00").
#include <chrono>
#include <string>

namespace lt::platform {

std::string FormatLocalIso8601(std::chrono::system_clock::time_point time);

}  // namespace lt::platform
