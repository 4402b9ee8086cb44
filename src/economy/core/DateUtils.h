#pragma once

#include "economy/core/DictionaryUtils.h"
#include "platform/base/DateTime.h"

namespace economy {

/// Reads and writes the economy service's date texts, and converts between dates and Unix time. Dates are in UTC;
/// the minimum date stands for no date.
class DateUtils {
public:
    static constexpr const char* LOG_TAG = "DATE_UTILS";

    static constexpr int dateLength = 10;
    static constexpr int timeLengthNoMS = 8;
    static constexpr int timeLengthMS = 12;
    static constexpr int timeZoneLengthGmtTz = 1;
    static constexpr int timeZoneLengthTz = 6;

    /// "yyyy-MM-ddTHH:mm:ssZ", or absent for the minimum date.
    static Text DateToISO8601(platform::DateTime date);
    /// Takes the clock fields as UTC whatever zone the text names. An absent text is no date; a blank one, "null", or
    /// one of no known shape is the present moment.
    static platform::DateTime DateFromISO8601(const Text& ds);

    /// The UTC instant at which the device's present day began.
    static Text CurrentDayStringInISO8601();
    static Text CurrentTimestampInISO8601();

    static double ConvertToUnixTimestampMillis(platform::DateTime date);
    static double ConvertToUnixTimestampSeconds(platform::DateTime date);
    static platform::DateTime ConvertFromUnixTimestampMillis(double milliseconds);
    static platform::DateTime ConvertFromUnixTimestampSeconds(double seconds);
    static double UtcTimeInMillis();
    static double UtcTimeInSeconds();
};

} // namespace economy
