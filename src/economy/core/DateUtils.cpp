#include "economy/core/DateUtils.h"

#include "platform/base/Fault.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace economy {

using namespace platform;

namespace {

/// Where each field of one shape of date text starts, and how long it is; a length of 0 leaves the field at 0.
struct Field {
    int start = 0;
    int length = 0;
};

struct Shape {
    int minimumLength;
    Field year, month, day, hour, minute, second, millisecond;
};

// The shapes are tried in this order. Only the fields are read: what stands between them, and any zone after the
// seconds, is never looked at.
constexpr Shape shapes[] = {
    {29, {0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {20, 3}},
    {25, {0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {}},
    {24, {0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {20, 3}},
    {20, {0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {}},
    {22, {0, 4}, {5, 4}, {10, 2}, {13, 2}, {16, 2}, {19, 2}, {}},
    {24, {0, 4}, {5, 4}, {10, 4}, {15, 2}, {18, 2}, {21, 2}, {}},
    {24, {0, 4}, {5, 4}, {10, 2}, {13, 2}, {18, 2}, {21, 2}, {}},
    {28, {0, 4}, {5, 4}, {10, 4}, {15, 4}, {20, 4}, {25, 2}, {}},
};

constexpr Shape dateOnly{10, {0, 4}, {5, 2}, {8, 2}, {}, {}, {}, {}};

std::optional<int> fieldOf(const std::string& text, Field field)
{
    if (field.length == 0)
        return 0;
    return tryParseInt(std::string_view(text).substr(field.start, field.length));
}

std::optional<DateTime> read(const std::string& text, const Shape& shape)
{
    if (static_cast<int>(text.size()) < shape.minimumLength)
        return std::nullopt;
    int values[7];
    const Field fields[] = {
        shape.year, shape.month, shape.day, shape.hour, shape.minute, shape.second, shape.millisecond};
    for (int i = 0; i < 7; ++i) {
        const std::optional<int> value = fieldOf(text, fields[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (values[6] < 0 || values[6] > 999)
        return std::nullopt;
    try {
        return DateTime(values[0], values[1], values[2], values[3], values[4], values[5])
            + TimeSpan::fromMilliseconds(values[6]);
    } catch (const Fault&) {
        // Numbers that make no date, such as a thirteenth month: the next shape may still read the text.
        return std::nullopt;
    }
}

} // namespace

Text DateUtils::DateToISO8601(DateTime date)
{
    if (date == DateTime())
        return std::nullopt;
    return date.toString("yyyy-MM-ddTHH:mm:ssZ");
}

DateTime DateUtils::DateFromISO8601(const Text& ds)
{
    // The minimum date is written as none, so none must read back as the minimum date, not as the present moment:
    // otherwise a campaign without a release date would be released afresh at every reload.
    if (!ds)
        return {};
    const std::string text = trim(*ds);
    if (text.empty() || text == "null")
        return Time::utcNow();
    for (const Shape& shape : shapes) {
        if (const std::optional<DateTime> date = read(text, shape))
            return *date;
    }
    if (const std::optional<DateTime> date = read(text, dateOnly))
        return *date;
    return Time::utcNow();
}

Text DateUtils::CurrentDayStringInISO8601()
{
    const DateTime now = Time::utcNow();
    const DateTime local = now.toLocalTime();
    // The local midnight, moved back by the zone's offset to the instant it is in UTC.
    return DateToISO8601(local.date() - (local - now));
}

Text DateUtils::CurrentTimestampInISO8601()
{
    return DateToISO8601(Time::utcNow());
}

double DateUtils::ConvertToUnixTimestampMillis(DateTime date)
{
    return std::floor((date - DateTime::unixEpoch()).totalMilliseconds());
}

double DateUtils::ConvertToUnixTimestampSeconds(DateTime date)
{
    return std::floor((date - DateTime::unixEpoch()).totalSeconds());
}

DateTime DateUtils::ConvertFromUnixTimestampMillis(double milliseconds)
{
    return DateTime::unixEpoch() + TimeSpan::fromMilliseconds(milliseconds);
}

DateTime DateUtils::ConvertFromUnixTimestampSeconds(double seconds)
{
    return ConvertFromUnixTimestampMillis(seconds * 1000);
}

double DateUtils::UtcTimeInMillis()
{
    return ConvertToUnixTimestampMillis(Time::utcNow());
}

double DateUtils::UtcTimeInSeconds()
{
    return ConvertToUnixTimestampSeconds(Time::utcNow());
}

} // namespace economy
