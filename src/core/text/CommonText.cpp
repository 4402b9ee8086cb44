/*
 * Writes numbers with a comma and a point first, then swaps these for the current language's
 * separators. The formatNumber overloads share formatAnyNumber, which decides on grouping, finds
 * the point and hands both results to localizeNumber. Durations are split up by TimeSpan, and
 * dates keep one pattern for all languages.
 */
#include "core/text/CommonText.h"

#include "core/text/TextTable.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace casino {

namespace {

struct Separators {
    char group = ',';
    char decimal = '.';
};

Separators separatorsOf(std::string_view language)
{
    if (language == "french")
        return {' ', ','};
    for (const std::string_view name : {"portuguese", "german", "dutch", "spanish", "turkish"}) {
        if (language == name)
            return {'.', ','};
    }
    // Languages not named above keep the comma and the point.
    return {};
}

template <typename T>
std::string formatAnyNumber(T number)
{
    // The sign does not count, so -1500 is grouped like 1500, while 999.5 is not grouped.
    // Converting to double before taking the absolute value matters for the lowest integer, whose
    // positive counterpart does not fit its own type.
    const bool doGrouping = std::abs(static_cast<double>(number)) >= CommonText::DO_GROUPING_AT;
    const std::string text = toText(number, doGrouping ? "N0" : "");
    const std::size_t point = text.find('.');
    return CommonText::localizeNumber(text, doGrouping, point == std::string::npos ? 0 : static_cast<int>(point));
}

} // namespace

std::string CommonText::formatNumber(int number)
{
    return formatAnyNumber(number);
}

std::string CommonText::formatNumber(int64_t number)
{
    return formatAnyNumber(number);
}

std::string CommonText::formatNumber(float number)
{
    return formatAnyNumber(number);
}

std::string CommonText::formatNumber(double number)
{
    return formatAnyNumber(number);
}

std::string CommonText::localizeNumber(std::string numString, bool doGrouping, int decimalIndex)
{
    const std::string language = TextTable::language();
    if (language == "english")
        return numString;

    const Separators separators = separatorsOf(language);
    const int length = static_cast<int>(numString.size());
    if (doGrouping) {
        const std::size_t limit = decimalIndex == 0 ? length : std::clamp(decimalIndex, 0, length);
        // Groups have three digits, so commas lie four places apart: in "1,234,567" at 1 and 5.
        // Without a comma, find gives npos, which is beyond the limit, and the loop does not run.
        for (std::size_t position = numString.find(','); position < limit; position += 4)
            numString[position] = separators.group;
    }

    // In German, "12.5" with index 2 becomes "12,5". Index 0 passes silently as "no point"; any
    // other index outside the text is logged, and the text is still returned.
    if (decimalIndex > 0 && decimalIndex < length)
        numString[decimalIndex] = separators.decimal;
    else if (decimalIndex != 0)
        logError("Something went wrong with calculating the decimal location. Floating point precision?");
    return numString;
}

std::string CommonText::secondsFormatted(int totalSeconds)
{
    const TimeSpan span = TimeSpan::fromSeconds(totalSeconds);
    // From one day up the seconds are dropped: 93,784 seconds are 1 day, 2 hours, 3 minutes and 4
    // seconds, and read "1d:2h:03m" in English.
    if (span.days() >= 1) {
        return formatText("{0}{1}:{2}{3}:{4:00}{5}", span.days(), TextTable::text("days_abbreviation"), span.hours(),
            TextTable::text("hours_abbreviation"), span.minutes(), TextTable::text("minutes_abbreviation"));
    }
    if (span.hours() >= 1)
        return formatText("{0}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
    return formatText("{0:00}:{1:00}", span.minutes(), span.seconds());
}

std::string CommonText::secondsFormattedMS(int totalSeconds, float spacing)
{
    return formatText("<mspace={0}>{1}</mspace>", spacing, secondsFormatted(totalSeconds));
}

std::string CommonText::formatDate(DateTime dateTime)
{
    return dateTime.toString("MMM d, yyyy");
}

std::string CommonText::formatTime(DateTime dateTime)
{
    return dateTime.toString("h:mm tt");
}

std::string CommonText::formatDateTime(DateTime dateTime)
{
    return formatText("{0} {1}", formatDate(dateTime), formatTime(dateTime));
}

} // namespace casino
