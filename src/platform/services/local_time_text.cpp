/*
 * Turns a clock time into local date text plus UTC offset, both taken from one localtime_r result
 * so that they agree on either side of a daylight-saving change.
 */
#include "platform/services/local_time_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace lt::platform {

std::string FormatLocalIso8601(std::chrono::system_clock::time_point time) {
    auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    long offset = local.tm_gmtoff;
    char zone[24];
    // The sign is printed apart from the magnitude: an offset of -12600 gives '-', 3 and 30, so
    // "-03:30".
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  std::labs(offset) / 3600, std::labs(offset) % 3600 / 60);
    return std::string(date) + zone;
}

}  // namespace lt::platform
