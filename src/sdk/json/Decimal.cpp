#include "sdk/json/Decimal.h"

#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace sdk {

namespace {

constexpr __int128 digitsLimit = __int128(1) << 96;
constexpr int maxScale = 28;

[[noreturn]] void throwOverflow()
{
    throw OverflowException("The number is too large for a decimal.");
}

} // namespace

Decimal Decimal::parse(std::string_view text)
{
    const std::string trimmed = platform::trim(text);
    std::string_view rest = trimmed;
    const bool isNegative = rest.starts_with('-');
    if (isNegative || rest.starts_with('+'))
        rest.remove_prefix(1);

    const size_t point = rest.find('.');
    const std::string whole = platform::replaceAll(rest.substr(0, point), ",", "");
    const std::string fraction(point == rest.npos ? "" : rest.substr(point + 1));
    const std::string allDigits = whole + fraction;
    if (allDigits.empty() || allDigits.find_first_not_of("0123456789") != allDigits.npos)
        throw FormatException("The text is not a decimal number: " + trimmed);

    Decimal number;
    for (const char digit : whole) {
        number.digits = number.digits * 10 + (digit - '0');
        if (number.digits >= digitsLimit)
            throwOverflow();
    }
    for (const char digit : fraction.substr(0, maxScale)) {
        const __int128 extended = number.digits * 10 + (digit - '0');
        if (extended >= digitsLimit)
            break;
        number.digits = extended;
        ++number.scale;
    }
    if (isNegative)
        number.digits = -number.digits;
    return number;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throwOverflow();
    if (value == 0)
        return {};

    constexpr int significantDigits = 15;
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    const int decimals = std::clamp(significantDigits - wholeDigits, 0, maxScale);
    return parse(fmt::format("{:.{}f}", value, decimals)).withoutTrailingZeros();
}

double Decimal::toDouble() const
{
    return platform::parseDouble(ToString());
}

std::optional<long long> Decimal::rounded() const
{
    __int128 unit = 1;
    for (int i = 0; i < scale; ++i)
        unit *= 10;

    const int sign = digits < 0 ? -1 : 1;
    __int128 whole = digits / unit;
    const __int128 twiceTheRest = 2 * sign * (digits % unit);
    if (twiceTheRest > unit || (twiceTheRest == unit && whole % 2 != 0))
        whole += sign;

    if (whole < std::numeric_limits<long long>::min() || whole > std::numeric_limits<long long>::max())
        return std::nullopt;
    return static_cast<long long>(whole);
}

std::string Decimal::ToString() const
{
    std::string text = fmt::format("{:0{}}", digits < 0 ? -digits : digits, scale + 1);
    if (scale > 0)
        text.insert(text.size() - scale, ".");
    return digits < 0 ? "-" + text : text;
}

bool Decimal::operator==(const Decimal& other) const
{
    const Decimal a = withoutTrailingZeros();
    const Decimal b = other.withoutTrailingZeros();
    return a.digits == b.digits && a.scale == b.scale;
}

Decimal Decimal::withoutTrailingZeros() const
{
    Decimal number = *this;
    for (; number.scale > 0 && number.digits % 10 == 0; --number.scale)
        number.digits /= 10;
    return number;
}

} // namespace sdk
