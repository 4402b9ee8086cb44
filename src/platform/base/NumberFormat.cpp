/*
 * Writes integers and reals as text by a letter format or a picture. Most formats go through
 * Decimal, a string of digits with a point position, so that scaling by powers of ten and rounding
 * work on digits instead of binary fractions. The integer forms D and X, the real form R, and NaN
 * and the infinities are written directly. Helpers that change a number do so on their own copy,
 * except chooseSection, which drops the sign for its caller.
 */
#include "platform/base/NumberFormat.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/core.h>

namespace platform {

namespace {

constexpr std::size_t none = std::string_view::npos;

/// A number as decimal digits, so that rounding goes by what would be shown: 2.675 becomes 2.68, as a reader expects.
class Decimal {
public:
    Decimal(bool negative, std::string digits, int pointPosition)
        : negative(negative)
        , digits(std::move(digits))
        , point(pointPosition)
    {
        normalize();
    }

    static Decimal ofReal(double value, int significantDigits)
    {
        // Scientific notation gives exactly the wanted number of digits. 2.675 at 15 digits
        // becomes "2.67500000000000e+00", so the digits end up as "2675" with the point after the
        // first.
        const List<std::string> parts = split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        return {value < 0, replaceAll(parts[0], ".", ""), parseInt(parts[1]) + 1};
    }

    bool isZero() const { return digits.empty(); }
    // Zero has no sign, so -0.001 rounded to two decimals shows as "0.00". Callers must round
    // before they ask for the sign.
    std::string sign() const { return negative && !isZero() ? "-" : ""; }
    int exponent() const { return isZero() ? 0 : point - 1; }
    void shift(int places) { point += isZero() ? 0 : places; }
    void dropSign() { negative = false; }

    /// A half goes away from zero.
    void roundToDecimals(int decimals) { roundToDigits(point + decimals); }
    void roundToDigits(int count)
    {
        if (count >= std::ssize(digits))
            return;
        // The count is negative when the number lies wholly below the last place kept, and it then
        // becomes zero. With two decimals, 0.006 gives a count of 0 and rounds up to 0.01, while
        // 0.0006 gives -1 and vanishes.
        const bool roundsUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp)
            incrementLastDigit();
        normalize();
    }

    // Places outside the stored digits read as '0': 12 with at least 4 digits starts at -2 and
    // gives "0012". With a minimum of 0, a number below one gives no digits at all.
    std::string wholeDigits(int atLeast) const { return digitsBetween(std::min(0, point - atLeast), point); }
    std::string fractionDigits(int atLeast) const
    {
        return digitsBetween(point, std::max<int>(point + atLeast, digits.size()));
    }

private:
    std::string digitsBetween(int first, int end) const
    {
        std::string text;
        for (int i = first; i < end; ++i)
            text += i >= 0 && i < std::ssize(digits) ? digits[i] : '0';
        return text;
    }

    void incrementLastDigit()
    {
        // Trailing nines turn into zeros, which are not stored. If nothing is left, the carry
        // makes a new leading digit: 9.99 rounded to one decimal goes from "99" to "1" with the
        // point one place further right, which is 10.
        while (digits.ends_with('9'))
            digits.pop_back();
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }

    void normalize()
    {
        // For a string of zeros the search returns npos, and adding 1 wraps to 0, so the whole
        // string is erased. Zero is thus always the empty string with the point at 0.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (isZero())
            point = 0;
    }

    bool negative;
    std::string digits;
    /// How many of the digits stand before the decimal point.
    int point;
};

/// A letter with an optional precision, such as "N0". The letter is 0 for a picture.
struct StandardFormat {
    explicit StandardFormat(std::string_view format)
    {
        if (format.empty()) {
            // No format means general, with the precision left to the caller.
            letter = 'G';
        } else if (std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3
            && format.find_first_not_of("0123456789", 1) == none) {
            letter = static_cast<char>(std::toupper(format[0]));
            isLowerCase = letter != format[0];
            precision = tryParseInt(format.substr(1));
        }
    }

    char letter = 0;
    bool isLowerCase = false;
    std::optional<int> precision;
};

std::string grouped(std::string digits)
{
    // Going from the right keeps the remaining positions valid after each insertion: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3)
        digits.insert(position, 1, ',');
    return digits;
}

std::string withPoint(const std::string& fraction)
{
    return fraction.empty() ? "" : "." + fraction;
}

std::string plain(const Decimal& number, int decimals)
{
    return number.sign() + number.wholeDigits(1) + withPoint(number.fractionDigits(decimals));
}

std::string groupedFixed(Decimal number, int decimals, const char* currency = "")
{
    number.roundToDecimals(decimals);
    return number.sign() + currency + grouped(number.wholeDigits(1)) + withPoint(number.fractionDigits(decimals));
}

std::string scientific(Decimal number, int decimals, int exponentDigits, bool isLowerCase)
{
    // The exponent must be read after rounding, which callers do first, since a carry can raise
    // it: 9.996 with two decimals is "1.00E+001".
    const int exponent = number.exponent();
    number.shift(-exponent);
    // The width has one place more than the exponent digits, for the sign.
    return fmt::format("{}{}{:+0{}}", plain(number, decimals), isLowerCase ? 'e' : 'E', exponent, exponentDigits + 1);
}

std::string general(Decimal number, int significantDigits, bool isLowerCase)
{
    number.roundToDigits(significantDigits);
    // With three digits, 1234567 rounds to 1230000, whose exponent 6 is too large for the plain
    // form, and is written "1.23E+06".
    const bool isShort = number.exponent() > -5 && number.exponent() < significantDigits;
    return isShort ? plain(number, 0) : scientific(number, 0, 2, isLowerCase);
}

/// A picture may have sections for positive numbers, negative ones and zero. A negative section shows its own sign.
std::string chooseSection(Decimal& number, std::string_view picture)
{
    const List<std::string> sections = split(picture, ';');
    const int wanted = number.isZero() ? 2 : number.sign().empty() ? 0 : 1;
    if (wanted == 0 || !sections.hasIndex(wanted) || sections[wanted].empty())
        return sections[0];
    // The chosen section brings its own marks, so -5 with "0;(0)" is "(5)". Where a section is
    // absent or blank the first one is used and the minus sign stays.
    number.dropSign();
    return sections[wanted];
}

std::string literal(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, [](char character) { return character == '\\' || character == '\''; });
    return result;
}

std::string pictured(Decimal number, std::string_view format)
{
    const std::string picture = chooseSection(number, format);
    // A section without digit places is fixed text, and the number itself is not shown.
    if (picture.find_first_of("0#") == none)
        return literal(picture);

    const std::size_t start = picture.find_first_of("0#.");
    const std::size_t end = std::min(picture.find_first_not_of("0#,.", start), picture.size());
    const List<std::string> sides = split(picture.substr(start, end - start), '.');
    const std::string whole = trimEnd(sides[0], ",");
    const std::string fraction = sides.hasIndex(1) ? sides[1] : "";

    // Each comma that ends the whole part divides by a thousand.
    number.shift(-3 * static_cast<int>(sides[0].size() - whole.size()));
    // An escaped or quoted per cent sign is only text. Scaling comes before rounding, so 0.256
    // with "0%" gives "26%" and not "0%".
    if (containsText(picture, "%") && !containsText(picture, "\\%") && !containsText(picture, "'%'"))
        number.shift(2);
    number.roundToDecimals(fraction.size());

    // Places from the first '0' on must be filled, while leading '#' places may stay empty. The
    // fraction mirrors this from its end: "0.0#" shows one or two decimals.
    const std::string wholeDigits = number.wholeDigits(trimStart(replaceAll(whole, ",", ""), "#").size());
    const std::string fractionDigits = number.fractionDigits(trimEnd(fraction, "#").size());
    return number.sign() + literal(picture.substr(0, start))
        + (containsText(whole, ",") ? grouped(wholeDigits) : wholeDigits) + withPoint(fractionDigits)
        + literal(picture.substr(end));
}

std::string formatDecimal(Decimal number, int significantDigits, std::string_view format)
{
    const StandardFormat standard(format);
    const int decimals = standard.precision.value_or(standard.letter == 'E' ? 6 : 2);
    switch (standard.letter) {
    case 0:
        return pictured(number, format);
    case 'N':
        return groupedFixed(number, decimals);
    case 'C':
        return groupedFixed(number, decimals, "$");
    case 'P':
        number.shift(2);
        return groupedFixed(number, decimals) + " %";
    case 'F':
        number.roundToDecimals(decimals);
        return plain(number, decimals);
    case 'E':
        // One digit stands before the point, hence one more than the decimals.
        number.roundToDigits(decimals + 1);
        return scientific(number, decimals, 3, standard.isLowerCase);
    case 'G':
        return general(number, standard.precision > 0 ? *standard.precision : significantDigits, standard.isLowerCase);
    default:
        // R for an integer and D or X for a real also end here, as each is handled only for the
        // other kind of number.
        throw Fault("Bad number format: " + std::string(format));
    }
}

} // namespace

std::string formatInteger(long long value, bool isSigned, int byteCount, std::string_view format)
{
    const auto bits = static_cast<unsigned long long>(value);
    const bool negative = isSigned && value < 0;
    // Negating the unsigned form is defined even for the smallest long long, whose magnitude does
    // not fit the signed type.
    const std::string digits = std::to_string(negative ? -bits : bits);
    const StandardFormat standard(format);

    if (format.empty() || standard.letter == 'D')
        return (negative ? "-" : "") + padLeft(digits, standard.precision.value_or(0), '0');
    if (standard.letter == 'X') {
        // The mask cuts the sign extension down to the size of the original type, so -1 from a
        // 4-byte int gives eight f's instead of sixteen. The byte count must be from 1 to 8, since
        // a shift by 64 is undefined.
        const std::string hex = fmt::format("{:x}", bits & (~0ull >> (64 - 8 * byteCount)));
        return padLeft(standard.isLowerCase ? hex : toUpper(hex), standard.precision.value_or(0), '0');
    }
    return formatDecimal(Decimal(negative, digits, digits.size()), digits.size(), format);
}

std::string formatReal(double value, bool isSingle, std::string_view format)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    const StandardFormat standard(format);
    // Written with the fewest digits that read back as the same value. The cast matters: a float
    // 0.1 would otherwise show the extra digits of its double form.
    if (standard.letter == 'R')
        return toUpper(isSingle ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value));

    const int trustedDigits = isSingle ? 7 : 15;
    // G may ask for more digits than are shown by default, such as G17. A smaller precision is
    // left to the later rounding.
    const int digits = std::max(trustedDigits, standard.letter == 'G' ? standard.precision.value_or(0) : 0);
    return formatDecimal(Decimal::ofReal(value, digits), digits, format);
}

} // namespace platform
