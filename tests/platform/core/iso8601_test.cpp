/*
 * Checks reading and writing of ISO 8601 date and time text, first as plain fields and then as
 * moments in time. Iso8601 keeps what the text said, with or without an offset. WallClock turns it
 * into a moment, taking text without an offset as local time, which is why those tests fix the
 * time zone.
 */
#include "platform/iso8601.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <string>

#include "platform/wall_clock.hpp"

namespace lt::platform {
namespace {

TEST(Iso8601, ReadsEveryFormAndWritesItBackTrimmed) {
    struct Case {
        const char* text;
        // Counted in units of a ten-millionth of a second: ".12" is 1200000. Digits past the
        // seventh are dropped, so ".12000009" reads the same.
        std::int64_t fraction;
        // Empty when the text gives no offset, which differs from the 0 that "Z" gives. The sign
        // covers hours and minutes alike: -03:30 is -(3 * 60 + 30) = -210.
        std::optional<int> offsetMinutes;
        const char* written;
    };
    const Case cases[] = {
        {"2024-03-05T14:07", 0, std::nullopt, "2024-03-05T14:07:00"},
        {"2024-03-05T14:07:33.1234567+01:00", 1234567, 60, "2024-03-05T14:07:33.1234567+01:00"},
        {"2024-03-05T14:07:33.12000009-03:30", 1200000, -210, "2024-03-05T14:07:33.12-03:30"},
        {"2024-03-05T14:07:33.0Z", 0, 0, "2024-03-05T14:07:33+00:00"},
        {"0001-01-01T00:00:00", 0, std::nullopt, "0001-01-01T00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto fields = Iso8601::Parse(c.text);
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->fraction, c.fraction);
        EXPECT_EQ(fields->offsetMinutes, c.offsetMinutes);
        EXPECT_EQ(Iso8601::Format(*fields, Iso8601::kTrimmedFraction), c.written);
    }
}

TEST(Iso8601, FixedFractionDigitsAreCutNotRounded) {
    // The fraction .1299999 tells cutting from rounding: two digits give .12, where rounding would
    // give .13.
    Iso8601::Fields fields{2026, 12, 30, 9, 15, 0, 1299999, 60};
    EXPECT_EQ(Iso8601::Format(fields, 0), "2026-12-30T09:15:00+01:00");
    EXPECT_EQ(Iso8601::Format(fields, 2), "2026-12-30T09:15:00.12+01:00");
    // Seven digits are all the fraction holds, so asking for nine adds no zeros.
    EXPECT_EQ(Iso8601::Format(fields, 9), "2026-12-30T09:15:00.1299999+01:00");
    fields.fraction = 0;
    // A fixed number of digits keeps its zeros, unlike the trimmed form, which leaves out a
    // fraction of zero altogether.
    EXPECT_EQ(Iso8601::Format(fields, 3), "2026-12-30T09:15:00.000+01:00");
}

TEST(Iso8601, RefusesMalformedText) {
    // Besides values out of range, the list has signs and spaces where digits belong, which a
    // lenient number parser would accept, and text left over after a complete time.
    for (const char* bad :
         {"", "yesterday", "2024-01-01", "2024-13-01T00:00", "2024-01-32T00:00", "2024-01-01T24:00",
          "2024-01-01T00:60", "2024-01-01T00:00:61", "2024-01-01T-1:30", "2024-01-01T00:00:00.",
          "2024-01-01T00:00:", "2024-01-01T00:00:00+1:00", "2024-01-01T00:00:00+-1:00",
          "2024-01-01T00:00:00+ 1:00", "2024-01-01T00:00:00+01:00 ", "2024-01-01T00:00:00Zulu"})
        EXPECT_FALSE(Iso8601::Parse(bad)) << bad;
}

// The --clock and set_clock reader, in a fixed zone without daylight saving.
class WallClockText : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = getenv("TZ")) _oldZone = tz;
        // POSIX counts the zone's offset westward, so -5:30 means five and a half hours ahead of
        // UTC.
        setenv("TZ", "IST-5:30", 1);
        // Makes the C library take up the changed variable; setting TZ alone need not reach every
        // time function.
        tzset();
    }
    void TearDown() override {
        if (_oldZone)
            setenv("TZ", _oldZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Optional so that a TZ that was unset is removed again, while one that was set, even to
    // nothing, gets its value back.
    std::optional<std::string> _oldZone;
};

TEST_F(WallClockText, OffsetsZAndLocalTextNameTheSameMoment) {
    // 08:37:33.5 UTC plus 5:30 is 14:07:33.5, the time that the offset form and the local form
    // below both give.
    auto utc = WallClock::ParseIso8601("2024-03-05T08:37:33.5Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(WallClock::ParseIso8601("2024-03-05T14:07:33.5+05:30"), utc);
    EXPECT_EQ(WallClock::ParseIso8601("2024-03-05T14:07:33.5"), utc);  // local
    // Without a digit count the fraction is written with seven digits; a count of 0 drops it
    // together with its point.
    EXPECT_EQ(WallClock::ToIso8601Local(*utc), "2024-03-05T14:07:33.5000000+05:30");
    EXPECT_EQ(WallClock::ToIso8601Local(*utc, 0), "2024-03-05T14:07:33+05:30");
    // A leap second runs into the next minute.
    EXPECT_EQ(WallClock::ParseIso8601("2024-03-05T08:37:60Z"),
              WallClock::ParseIso8601("2024-03-05T08:38:00Z"));
}

}  // namespace
}  // namespace lt::platform
