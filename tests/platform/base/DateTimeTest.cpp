/*
 * Checks calendar arithmetic, formatting and parsing against fixed instants. Text that names an
 * offset is converted to UTC, and the last test changes the process's time zone to see how text
 * without one is read.
 */
#include "platform/base/DateTime.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

TEST(DateTime, KnowsTheCalendar)
{
    const DateTime time = DateTime::fromUnixSeconds(1456758425.25);
    EXPECT_EQ(time.toString("ddd d MMMM yyyy 'at' h:mm:ss.ff tt"), "Mon 29 February 2016 at 3:07:05.25 PM");
    EXPECT_EQ(time.unixMilliseconds(), 1456758425250);
    EXPECT_EQ(time.dayOfYear(), 60);
    // Midnight minus a moment two days and 15:07:05.25 later gives a negative span, its days set
    // off by a point.
    EXPECT_EQ((time.date() - time.addDays(2)).toString(), "-2.15:07:05.2500000");
    EXPECT_EQ(DateTime().toString(), "01/01/0001 00:00:00");
    // A sum past the calendar's end stops at the last moment instead of overflowing.
    EXPECT_EQ(time.addDays(1e30).toString(), "12/31/9999 23:59:59");
}

TEST(DateTime, ReadsTheUsualLayouts)
{
    for (const char* text : {"2014-03-09 17:05:00", "2014-03-09T09:05:00.000-08:00", "3/9/2014 5:05 PM",
             "Sun, 09 Mar 2014 17:05:00 GMT", "March 9, 2014 5:05pm", "2014/03/09T17:05Z"})
        EXPECT_EQ(DateTime::tryParse(text), DateTime(2014, 3, 9, 17, 5)) << text;
    for (const char* text : {"", "soon", "2015-02-29", "2014-03-09 24:00", "2014-03-09 x", "2014-259-09"})
        EXPECT_EQ(DateTime::tryParse(text), std::nullopt) << text;
}

TEST(DateTime, TextWithoutAZoneCanBeLocal)
{
    // POSIX offsets count westward, so "TEST-2" lies two hours ahead of UTC and local noon is
    // 10:00.
    setenv("TZ", "TEST-2", 1);
    tzset();
    EXPECT_EQ(DateTime::tryParse("2014-03-09 12:00", DateTime::Zone::Local), DateTime(2014, 3, 9, 10));
    EXPECT_EQ(DateTime::tryParse("2014-03-09 12:00Z", DateTime::Zone::Local), DateTime(2014, 3, 9, 12));
}
