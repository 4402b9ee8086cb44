/*
 * Turns text into a DateTime and back. Parsing eats a view of the text from the front, first the
 * date, then the time, then the zone, so a step relies on the earlier ones having removed just
 * what they used. Text that does not fit surfaces as a Fault, which tryParse turns into an empty
 * result and parse into a Fault that quotes the text. Formatting eats its pattern from the front
 * in the same way and shares the name tables with the reader.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

constexpr std::string_view monthNames[] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
// Sunday comes first because dayOfWeek, where Sunday is 0, indexes this table.
constexpr std::string_view dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int abbreviationLength = 3;
constexpr int fractionDigits = 7;

/// Reads a date from left to right. Whatever does not fit is a Fault.
class DateReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit DateReader(std::string_view text)
        : rest(text)
    {
    }

    DateTime read(DateTime::Zone assumedZone)
    {
        const DateTime date = readDate();
        // Kept apart from readDate because the operands of + have no fixed order of evaluation,
        // and the date must be read first.
        const DateTime written = date + readTime();
        const std::optional<TimeSpan> offset = readZone();
        skip(whiteSpaceCharacters);
        require(rest.empty());
        // A written zone overrides the assumed one. 17:05 at -08:00 becomes 17:05 plus eight
        // hours, 01:05 UTC on the next day.
        if (offset)
            return written - *offset;
        return assumedZone == DateTime::Zone::Local ? written.toUniversalTime() : written;
    }

private:
    DateTime readDate()
    {
        // A weekday is passed over and not compared with the date.
        takeName(dayNames);
        if (const std::optional<int> month = takeName(monthNames)) {
            // The day stands before the year in "Mar 9, 2014", so it must be taken before the
            // braces below take the year.
            const int day = takeField();
            return {takeField(), *month + 1, day};
        }

        const int first = takeField();
        if (const std::optional<int> month = takeName(monthNames))
            return {takeField(), *month + 1, first};

        const int second = takeField();
        const int third = takeField();
        // No month or day exceeds 31, so a larger first number is a year: 2014/3/9 is read in
        // order, while 3/9/2014 is month, day, year.
        return first > 31 ? DateTime(first, second, third) : DateTime(third, first, second);
    }

    TimeSpan readTime()
    {
        skip(" T,");
        const std::optional<int> written = tryParseInt(takeDigits());
        // Without digits there is no time, which means midnight. A zone may still follow.
        if (!written)
            return {};
        const int minute = take(":") ? parseInt(takeDigits()) : 0;
        const int second = take(":") ? parseInt(takeDigits()) : 0;
        // Takes all the digits but keeps seven, one for each place down to a tick: ".25" becomes
        // "2500000", a quarter of a second.
        const int ticks =
            take(".") ? parseInt(padRight(takeDigits().substr(0, fractionDigits), fractionDigits, '0')) : 0;

        skip(" ");
        int hour = *written;
        // 12 AM is hour 0 and 12 PM stays 12, while 5 PM becomes 17.
        if (take("AM") && hour == 12)
            hour = 0;
        else if (take("PM") && hour < 12)
            hour += 12;
        return DateTime(1, 1, 1, hour, minute, second).timeOfDay() + TimeSpan::fromTicks(ticks);
    }

    std::optional<TimeSpan> readZone()
    {
        skip(" ");
        const bool isNamed = take("Z") || take("GMT") || take("UTC");
        const int sign = take("+") ? 1 : take("-") ? -1 : 0;
        // "Z" yields a zero offset, which differs from no offset at all: only the latter lets
        // assumedZone decide.
        if (sign == 0)
            return isNamed ? std::optional(TimeSpan()) : std::nullopt;

        const int hours = parseInt(takeDigits(2));
        // The colon and the minutes are optional, so "-08:00", "-0800" and "-08" all give -480
        // minutes.
        take(":");
        const int minutes = tryParseInt(takeDigits(2)).value_or(0);
        return TimeSpan::fromMinutes(sign * (hours * 60 + minutes));
    }

    static void require(bool condition)
    {
        if (!condition)
            throw Fault("Not a date");
    }

    void skip(std::string_view characters)
    {
        // The search gives npos when only these characters are left, hence the limit to the size.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }

    bool take(std::string_view word)
    {
        const bool found = equalsIgnoreCase(rest.substr(0, word.size()), word);
        if (found)
            rest.remove_prefix(word.size());
        return found;
    }

    std::string_view takeDigits(std::size_t atMost = std::string_view::npos)
    {
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), atMost));
        rest.remove_prefix(digits.size());
        return digits;
    }

    int takeField()
    {
        skip(separators);
        return parseInt(takeDigits());
    }

    std::optional<int> takeName(std::span<const std::string_view> names)
    {
        skip(separators);
        for (int i = 0; i < std::ssize(names); ++i) {
            // The full name goes first, since taking "Mar" from "March" would leave "ch" behind.
            if (take(names[i]) || take(names[i].substr(0, abbreviationLength)))
                return i;
        }
        return std::nullopt;
    }

    static constexpr std::string_view separators = " ,-/.";
    std::string_view rest;
};

std::string padded(int number, int width)
{
    return padLeft(std::to_string(number), width, '0');
}

std::string numberOrName(int number, std::string_view name, int length)
{
    // For March, "M" gives 3, "MM" 03, "MMM" Mar and "MMMM" March.
    if (length < abbreviationLength)
        return padded(number, length);
    return std::string(length == abbreviationLength ? name.substr(0, abbreviationLength) : name);
}

/// The text for a run of one letter in a pattern.
std::string fieldText(DateTime time, char letter, int length)
{
    switch (letter) {
    case 'y':
        return padded(length <= 2 ? time.year() % 100 : time.year(), length);
    case 'M':
        return numberOrName(time.month(), monthNames[time.month() - 1], length);
    case 'd':
        return numberOrName(time.day(), dayNames[time.dayOfWeek()], length);
    case 'H':
        return padded(time.hour(), length);
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return padded((time.hour() + 11) % 12 + 1, length);
    case 'm':
        return padded(time.minute(), length);
    case 's':
        return padded(time.second(), length);
    case 'f':
        // Cuts the fraction without rounding: 2500000 ticks under "fff" give "250".
        return padded(time.ticks() % TimeSpan::ticksPerSecond, fractionDigits).substr(0, length);
    case 't':
        return std::string(time.hour() < 12 ? "AM" : "PM").substr(0, length);
    default:
        return std::string(length, letter);
    }
}

} // namespace

std::optional<DateTime> DateTime::tryParse(std::string_view text, Zone assumedZone)
{
    try {
        return DateReader(text).read(assumedZone);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

DateTime DateTime::parse(std::string_view text)
{
    const std::optional<DateTime> time = tryParse(text);
    if (!time)
        throw Fault(formatText("\"{0}\" is not a date", text));
    return *time;
}

std::string DateTime::toString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        // Counts a backslash with its character, or the two quotes around a quoted text.
        std::size_t used = 2;
        if (pattern[0] == '\\') {
            text += pattern.substr(1, 1);
        } else if (pattern[0] == '\'') {
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            used += quoted.size();
        } else {
            used = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            text += fieldText(*this, pattern[0], used);
        }
        // The limit covers a backslash at the very end and a quote that is never closed, whose
        // text runs to the end.
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

} // namespace platform
