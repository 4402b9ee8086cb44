/*
 * Implements convertTo as one specialization per target type, each choosing by what the value
 * holds. Several lean on another: float narrows the result of double, int narrows that of int64_t,
 * and int64_t and bool fall back on double for types they do not treat themselves. Text that does
 * not parse throws in parsed(), and a list or object asked for as a number throws in
 * exactly<double>().
 */
#include "sdk/json/JsonConvert.h"

#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

#include <cmath>
#include <utility>

namespace sdk {

namespace {

[[noreturn]] void throwOverflow(const JsonValue& value)
{
    throw OverflowException("The number does not fit its type: " + value.ToString());
}

template <typename T>
T parsed(const std::optional<T>& result, const std::string& text)
{
    if (!result)
        throw FormatException("The text does not read as " + fullTypeName(typeid(T)) + ": " + text);
    return *result;
}

template <typename T>
T exactly(const JsonValue& value)
{
    if (!value.as<T>())
        throwInvalidCast(value, typeid(T));
    return *value.as<T>();
}

} // namespace

void throwInvalidCast(const JsonValue& value, const std::type_info& target)
{
    throw InvalidCastException("Cannot convert " + value.typeName() + " to " + JsonValue::nameOfType(target) + ".");
}

template <>
double convertTo(const JsonValue& value)
{
    if (value.isNull())
        return 0;
    if (const auto* text = value.as<std::string>())
        return parsed(platform::tryParseDouble(*text), *text);
    if (const auto* whole = value.as<int64_t>())
        return static_cast<double>(*whole);
    if (const auto* large = value.as<uint64_t>())
        return static_cast<double>(*large);
    if (const auto* single = value.as<float>())
        return *single;
    if (const auto* decimal = value.as<Decimal>())
        return decimal->toDouble();
    if (const auto* truth = value.as<bool>())
        return *truth;
    return exactly<double>(value);
}

template <>
float convertTo(const JsonValue& value)
{
    return static_cast<float>(convertTo<double>(value));
}

template <>
int64_t convertTo(const JsonValue& value)
{
    // Returned directly, since a double has 53 bits of precision: 9007199254740993 would come back
    // as 9007199254740992.
    if (const auto* whole = value.as<int64_t>())
        return *whole;
    if (const auto* text = value.as<std::string>())
        return parsed(platform::tryParseLong(*text), *text);
    if (const auto* decimal = value.as<Decimal>()) {
        if (!decimal->rounded())
            throwOverflow(value);
        return *decimal->rounded();
    }

    constexpr double limit = 0x1p63;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(convertTo<double>(value));
    // 2^63 is exact as a double but the largest int64_t is not, so the upper bound is exclusive.
    // Negating the whole test also sends NaN to throwOverflow.
    if (!(rounded >= -limit && rounded < limit))
        throwOverflow(value);
    return static_cast<int64_t>(rounded);
}

template <>
int convertTo(const JsonValue& value)
{
    const int64_t whole = convertTo<int64_t>(value);
    if (!std::in_range<int>(whole))
        throwOverflow(value);
    return static_cast<int>(whole);
}

template <>
Decimal convertTo(const JsonValue& value)
{
    // The detour over text keeps a float's widening error out of the result: 0.1f widened directly
    // would give 0.100000001490116 at 15 digits.
    if (value.as<double>() || value.as<float>())
        return Decimal::fromDouble(convertTo<double>(value.ToString()));
    // Parsing the text keeps digits that a double would lose. A uint64_t comes this way because it
    // can exceed the long long that Decimal's constructor takes.
    if (value.as<std::string>() || value.as<uint64_t>())
        return Decimal::parse(value.ToString());
    return value.as<Decimal>() ? *value.as<Decimal>() : Decimal(convertTo<int64_t>(value));
}

template <>
bool convertTo(const JsonValue& value)
{
    if (const auto* text = value.as<std::string>())
        return parsed(platform::tryParseBool(*text), *text);
    // The number is not rounded first, so 0.5 is true.
    return convertTo<double>(value) != 0;
}

template <>
std::string convertTo(const JsonValue& value)
{
    return value.ToString();
}

template <>
JsonList convertTo(const JsonValue& value)
{
    return exactly<JsonList>(value);
}

template <>
JsonObject convertTo(const JsonValue& value)
{
    return exactly<JsonObject>(value);
}

template <>
JsonValue convertTo(const JsonValue& value)
{
    return value;
}

} // namespace sdk
