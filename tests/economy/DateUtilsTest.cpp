#include "economy/core/DateUtils.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

using platform::DateTime;
using platform::Time;
using platform::TimeSpan;

TEST(DateUtilsTest, WritesWholeSecondsInUtcAndNothingForTheMinimumDate)
{
    EXPECT_EQ(DateUtils::DateToISO8601(DateTime()), std::nullopt);
    EXPECT_EQ(DateUtils::DateToISO8601(DateTime(2026, 3, 9, 17, 5, 1) + TimeSpan::fromMilliseconds(999)),
        "2026-03-09T17:05:01Z");
}

TEST(DateUtilsTest, ReadsTheServiceShapesInTurn)
{
    struct Case {
        const char* text;
        DateTime expected;
    };
    const DateTime clock(2026, 3, 9, 17, 5, 1);
    for (const Case& expected : {
             Case{"2026-03-09T17:05:01Z", clock},
             Case{"  2026-03-09T17:05:01Z  ", clock},
             Case{"2026-03-09T17:05:01.123Z", clock + TimeSpan::fromMilliseconds(123)},
             // The zone is never applied: the clock fields are taken as UTC.
             Case{"2026-03-09T17:05:01+05:00", clock},
             Case{"2026-03-09T17:05:01.250-08:00", clock + TimeSpan::fromMilliseconds(250)},
             Case{"2026-03-09", DateTime(2026, 3, 9)},
             // A month of four digits makes no date in the usual shapes, and reads through a wider one.
             Case{"2026-0003-09T17:05:01Z", clock},
         }) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(DateUtils::DateFromISO8601(std::string(expected.text)), expected.expected);
    }
}

TEST(DateUtilsTest, ReadsNoDateAsTheMinimumDateAndNonsenseAsNow)
{
    // A stored record writes the minimum date as none; reading it back as now would release dateless campaigns.
    EXPECT_EQ(DateUtils::DateFromISO8601(std::nullopt), DateTime());
    const DateTime now = Time::utcNow();
    for (const char* text : {"null", "   ", "2026-03", "2026-13-45T99:99:99Z", "not a date at all, really"}) {
        SCOPED_TRACE(text);
        const DateTime read = DateUtils::DateFromISO8601(std::string(text));
        EXPECT_LT((read - now).totalSeconds(), 5);
        EXPECT_GE((read - now).totalSeconds(), 0);
    }
}

TEST(DateUtilsTest, ConvertsUnixTimeBothWays)
{
    const DateTime moment = DateTime(2026, 3, 9, 17, 5, 1) + TimeSpan::fromMilliseconds(750);
    EXPECT_EQ(DateUtils::ConvertToUnixTimestampSeconds(moment), 1773075901);
    EXPECT_EQ(DateUtils::ConvertToUnixTimestampMillis(moment), 1773075901750.0);
    EXPECT_EQ(DateUtils::ConvertFromUnixTimestampMillis(1773075901750.0), moment);
    EXPECT_EQ(DateUtils::ConvertFromUnixTimestampSeconds(1773075901), DateTime(2026, 3, 9, 17, 5, 1));
    EXPECT_EQ(DateUtils::CurrentTimestampInISO8601()->size(), 20u);
}

} // namespace
} // namespace economy
