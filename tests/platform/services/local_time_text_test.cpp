/*
 * Checks that one instant is written correctly in four time zones, each set through the TZ
 * variable for one round of the loop.
 */
#include "platform/services/local_time_text.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace lt::platform {
namespace {

// Runs with the given POSIX time zone, then puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* old = getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all; the destructor then removes the variable instead of
    // setting it to an empty text.
    std::optional<std::string> _old;
};

TEST(LocalTimeText, WritesTheLocalTimeWithItsOffsetToTheSecond) {
    // 2024-03-05T08:37:33.900Z
    const auto instant =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(1709627853900LL));
    struct Case {
        const char* zone;
        const char* text;
    };
    // POSIX zone names count westward, so IST-5:30 lies east of UTC and 08:37:33 becomes
    // 14:07:33+05:30. The 900 milliseconds are dropped, not rounded up to 34 seconds.
    for (const Case& c :
         {Case{"UTC0", "2024-03-05T08:37:33+00:00"}, Case{"IST-5:30", "2024-03-05T14:07:33+05:30"},
          Case{"NST3:30", "2024-03-05T05:07:33-03:30"},
          Case{"LINT-14", "2024-03-05T22:37:33+14:00"}}) {
        ZoneScope zone(c.zone);
        EXPECT_EQ(FormatLocalIso8601(instant), c.text) << c.zone;
    }
}

}  // namespace
}  // namespace lt::platform
