/*
 * Reads typed values out of loosely typed JSON maps and turns values back into text. The numeric
 * readers look up the key, hand the entry to a converter that yields a number or an error text,
 * and choose the fallback from the outcome. The Get numeric and list-building readers throw on a
 * null dictionary and log a missing key or wrong kind as described at their helpers, while the Opt
 * readers take a null dictionary as an empty one and answer with the caller's default. Dates pass
 * through DateUtils. The printing members call each other, so nested maps and lists come out as
 * nested brackets. Nothing is kept between calls.
 */
#include "economy/core/DictionaryUtils.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyLog.h"
#include "platform/base/Fault.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

#include <cmath>
#include <limits>
#include <variant>

namespace economy {

using namespace platform;

namespace {

/// A converted number, or the reason why the value would not convert.
template <typename T>
using Converted = std::variant<T, std::string>;

// Keeps three outcomes apart for the callers: a null dictionary throws a Fault that names the
// reader, a missing key gives a null pointer, and a key stored with a none value gives a pointer
// to that value. Test the pointer before calling isNone on it.
const Value* entryOf(const JsonMap& dictionary, const std::string& key, const char* reader)
{
    if (!dictionary)
        throw Fault(std::string(reader) + " needs a dictionary");
    return dictionary->find(key);
}

// Supplies the kind names that appear in log lines and conversion errors. The test is on the held
// type alone, so a null map pointer still counts as a Dictionary; kinds outside this list fall
// back to the value's own type name.
std::string typeOf(const Value& value)
{
    if (value.is<JsonMap>())
        return "Dictionary";
    if (value.is<JsonList>())
        return "List";
    if (value.is<bool>())
        return "Boolean";
    if (value.is<int64_t>())
        return "Int64";
    if (value.is<double>())
        return "Double";
    if (value.is<std::string>())
        return "String";
    return value.typeName();
}

// Converts to a 32- or 64-bit integer, and reports failure as text rather than by throwing, so
// that the readers can log it and fall back. For int32_t, true gives 1, "12" gives 12, and
// 2147483648 gives the too-large message, being one above the maximum.
template <typename T>
Converted<T> toInteger(const Value& value)
{
    const std::string tooLarge =
        std::string("Value was either too large or too small for an ") + (sizeof(T) == 4 ? "Int32." : "Int64.");
    // The range is tested in the wider type before the cast, because casting a floating-point
    // number that does not fit the integer type is undefined behaviour.
    auto inRange = [&](long double number) -> Converted<T> {
        if (number < static_cast<long double>(std::numeric_limits<T>::min())
            || number > static_cast<long double>(std::numeric_limits<T>::max()))
            return tooLarge;
        return static_cast<T>(number);
    };
    if (value.is<bool>())
        return static_cast<T>(value.as<bool>() ? 1 : 0);
    if (value.is<int64_t>())
        return inRange(static_cast<long double>(value.as<int64_t>()));
    if (value.is<double>()) {
        const double number = value.as<double>();
        // NaN compares false with both limits and would slip through inRange to the cast, so it is
        // turned away here, together with the infinities.
        if (!std::isfinite(number))
            return tooLarge;
        // Rounding comes before the range test, and a half goes to the even neighbour: 2.5 becomes
        // 2 and 3.5 becomes 4.
        return inRange(static_cast<long double>(roundHalfEven(number)));
    }
    if (value.is<std::string>()) {
        const std::string& text = value.as<std::string>();
        if (const std::optional<int64_t> whole = tryParseLong(text))
            return inRange(static_cast<long double>(*whole));
        // A long run of digits is a number all the same, only a number too large.
        const std::string bare = trim(text);
        // Chooses the message alone, since the text has already failed to parse: twenty nines are
        // reported as too large, "1.5" or an empty text as badly formatted.
        const bool digits = !bare.empty() && bare.find_first_not_of("+-0123456789") == std::string::npos;
        return digits ? tooLarge : std::string("Input string was not in a correct format.");
    }
    return "Unable to cast object of type '" + typeOf(value) + "' to a number.";
}

// Has no range test, unlike toInteger. Text that does not parse as a number gives an error, and so
// does a map, a list or a none value.
Converted<double> toDouble(const Value& value)
{
    if (value.is<bool>())
        return value.as<bool>() ? 1.0 : 0.0;
    if (value.is<int64_t>() || value.is<double>())
        return value.as<double>();
    if (value.is<std::string>()) {
        if (const std::optional<double> number = tryParseDouble(value.as<std::string>()))
            return *number;
        return std::string("Input string was not in a correct format.");
    }
    return "Unable to cast object of type '" + typeOf(value) + "' to a number.";
}

// The Decimal conversions may throw, for instance on text that is no number. The catch turns the
// exception's message into the error result, so this converter fails in the same way as the other
// two.
Converted<sdk::Decimal> toDecimal(const Value& value)
{
    try {
        if (value.is<bool>())
            return sdk::Decimal(value.as<bool>() ? 1 : 0);
        if (value.is<int64_t>())
            return sdk::Decimal(static_cast<long long>(value.as<int64_t>()));
        if (value.is<double>())
            return sdk::Decimal::fromDouble(value.as<double>());
        if (value.is<std::string>())
            return sdk::Decimal::parse(value.as<std::string>());
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return "Unable to cast object of type '" + typeOf(value) + "' to a number.";
}

/// The shared shape of the numeric Get readers: -1 for a missing key, `absent` for a none value.
template <typename T, typename Convert>
T getNumber(const JsonMap& dictionary, const std::string& key, const char* missing, const char* unparseable, T absent,
    Convert convert)
{
    const Value* value = entryOf(dictionary, key, "Get");
    if (!value) {
        EconomyLog::w(DictionaryUtils::LOG_TAG, missing + key + " but did not find key");
        return T(-1);
    }
    if (value->isNone())
        return absent;
    // The converter's result holds either the number, at index 0, or the error text. With GetInt,
    // a stored "7" returns 7, a stored "abc" logs a warning and returns -1, a none value returns 0
    // without a log line, and a missing key warns and returns -1.
    auto converted = convert(*value);
    if (const std::string* error = std::get_if<std::string>(&converted)) {
        EconomyLog::w(DictionaryUtils::LOG_TAG, unparseable + *error);
        return T(-1);
    }
    return std::get<0>(converted);
}

// The lenient counterpart of getNumber: a null dictionary, a missing key and a none value give the
// default silently. A value that will not convert gives the default too, but leaves an info line
// rather than a warning.
template <typename T, typename Convert>
T optNumber(const JsonMap& dictionary, const std::string& key, const char* unparseable, T defaultValue, Convert convert)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    if (!value || value->isNone())
        return defaultValue;
    auto converted = convert(*value);
    if (const std::string* error = std::get_if<std::string>(&converted)) {
        EconomyLog::i(DictionaryUtils::LOG_TAG, unparseable + *error);
        return defaultValue;
    }
    return std::get<0>(converted);
}

// Puts each element in its own brackets with nothing between them, so the numbers 1 and 2 print as
// "[1][2]". The branch is chosen at compile time because std::to_string has no overload for
// strings.
template <typename T>
std::string printEach(const List<T>& elements)
{
    std::string text;
    for (const T& element : elements) {
        if constexpr (std::is_same_v<T, std::string>)
            text += "[" + element + "]";
        else
            text += "[" + std::to_string(element) + "]";
    }
    return text;
}

/// A typed list as it is, or a new one that `convertInto` fills from a list of values.
template <typename T, typename Convert>
std::shared_ptr<List<T>> typedList(
    const JsonMap& dictionary, const std::string& key, const char* reader, const char* wrongKind, Convert convertInto)
{
    const Value* value = entryOf(dictionary, key, reader);
    if (!value)
        return nullptr;
    // This hands out the list that the dictionary itself holds, not a copy, so a caller that
    // changes it changes the dictionary's list as well. The conversion below builds a fresh list
    // instead.
    if (value->is<std::shared_ptr<List<T>>>())
        return value->as<std::shared_ptr<List<T>>>();
    // A JsonList can hold a null pointer. It is tested before use, and a null one ends in the
    // warning below with a null result.
    if (value->is<JsonList>() && value->as<JsonList>()) {
        const JsonList list = value->as<JsonList>();
        auto result = std::make_shared<List<T>>();
        result->reserve(list->size());
        for (const Value& element : *list)
            convertInto(element, *result);
        return result;
    }
    EconomyLog::w(DictionaryUtils::LOG_TAG, wrongKind + (value->isNone() ? std::string("NULL") : typeOf(*value)));
    return nullptr;
}

} // namespace

// The default stands in for a missing key alone; a key stored with a none value returns that none
// value.
Value DictionaryUtils::Get(const JsonMap& dictionary, const std::string& key, const Value& defaultValue)
{
    const Value* value = entryOf(dictionary, key, "Get");
    return value ? *value : defaultValue;
}

bool DictionaryUtils::GetBool(const JsonMap& dictionary, const std::string& key)
{
    const Value* value = entryOf(dictionary, key, "GetBool");
    if (!value) {
        EconomyLog::w(LOG_TAG, "Attempted to get bool " + key + " but did not find key");
        return false;
    }
    if (value->isNone()) {
        EconomyLog::w(LOG_TAG, "Attempted to get bool " + key + " but found NULL");
        return false;
    }
    if (value->is<bool>())
        return value->as<bool>();
    // Text counts as true when it spells "true" in any letter case; other text, such as "1" or
    // "yes", is false without a log line. A stored number is not converted but warned about.
    if (value->is<std::string>())
        return toLower(value->as<std::string>()) == "true";
    EconomyLog::w(LOG_TAG, "Attempted to get bool " + key + " but found " + typeOf(*value));
    return false;
}

bool DictionaryUtils::OptBool(const JsonMap& dictionary, const std::string& key, bool defaultValue)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    if (!value || value->isNone())
        return defaultValue;
    if (value->is<bool>())
        return value->as<bool>();
    // Text that is present decides the answer even when it is not a boolean word: "yes" gives
    // false here, not the default.
    if (value->is<std::string>())
        return toLower(value->as<std::string>()) == "true";
    return defaultValue;
}

Text DictionaryUtils::GetString(const JsonMap& dictionary, const std::string& key)
{
    // A null dictionary gives no text here, where GetBool and the numeric Get readers throw.
    if (!dictionary)
        return std::nullopt;
    const Value* value = dictionary->find(key);
    if (!value) {
        EconomyLog::w(LOG_TAG, "Attempted to get string " + key + " but did not find key");
        return std::nullopt;
    }
    if (value->isNone())
        return std::nullopt;
    if (value->is<std::string>())
        return value->as<std::string>();
    EconomyLog::w(LOG_TAG, "Attempted to get string " + key + " but found " + typeOf(*value));
    return std::nullopt;
}

Text DictionaryUtils::OptString(const JsonMap& dictionary, const std::string& key, const Text& defaultValue)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    if (!value)
        return defaultValue;
    // A stored none value means that the text is known to be absent, so it overrides the default.
    // The default covers a missing key and a value of another kind.
    if (value->isNone())
        return std::nullopt;
    if (value->is<std::string>())
        return value->as<std::string>();
    return defaultValue;
}

int32_t DictionaryUtils::GetInt(const JsonMap& dictionary, const std::string& key)
{
    return getNumber<int32_t>(
        dictionary, key, "Attempted to get int ", "Attempted to get int but found unparseable ", 0, toInteger<int32_t>);
}

int32_t DictionaryUtils::OptInt(const JsonMap& dictionary, const std::string& key, int32_t defaultValue)
{
    return optNumber<int32_t>(
        dictionary, key, "Attempted to get int but found unparseable ", defaultValue, toInteger<int32_t>);
}

int64_t DictionaryUtils::GetLong(const JsonMap& dictionary, const std::string& key)
{
    return getNumber<int64_t>(dictionary, key, "Attempted to get long ", "Attempted to get long but found unparseable ",
        0, toInteger<int64_t>);
}

int64_t DictionaryUtils::OptLong(const JsonMap& dictionary, const std::string& key, int64_t defaultValue)
{
    return optNumber<int64_t>(
        dictionary, key, "Attempted to get long but found unparseable ", defaultValue, toInteger<int64_t>);
}

// Passes -1 for a none value, as GetDecimal does, so missing, none and unparseable all read as -1;
// GetInt and GetLong give 0 for none.
double DictionaryUtils::GetDouble(const JsonMap& dictionary, const std::string& key)
{
    return getNumber<double>(
        dictionary, key, "Attempted to get double ", "Attempted to get double but found unparseable ", -1, toDouble);
}

double DictionaryUtils::OptDouble(const JsonMap& dictionary, const std::string& key, double defaultValue)
{
    return optNumber<double>(dictionary, key, "Attempted to get double but found unparseable ", defaultValue, toDouble);
}

sdk::Decimal DictionaryUtils::GetDecimal(const JsonMap& dictionary, const std::string& key)
{
    // The service's own wording, misspelling and all, so that its log searches keep finding the line.
    return getNumber<sdk::Decimal>(dictionary, key, "Attempted to get decimal ",
        "Attempted to get decunak but found unparseable ", sdk::Decimal(-1), toDecimal);
}

sdk::Decimal DictionaryUtils::OptDecimal(const JsonMap& dictionary, const std::string& key, sdk::Decimal defaultValue)
{
    return optNumber<sdk::Decimal>(
        dictionary, key, "Attempted to get decimal but found unparseable ", defaultValue, toDecimal);
}

// A missing key or a value that is not text gives the minimum date, which stands for no date. Text
// goes to DateUtils, where a blank or unknown shape reads as the present moment, so an empty text
// here means now.
DateTime DictionaryUtils::GetDateTime(const JsonMap& dictionary, const std::string& key)
{
    const Value* value = entryOf(dictionary, key, "GetDateTime");
    if (!value) {
        EconomyLog::w(LOG_TAG, "Attempted to get datetime " + key + " but did not find key");
        return {};
    }
    if (value->is<std::string>())
        return DateUtils::DateFromISO8601(value->as<std::string>());
    EconomyLog::w(LOG_TAG, "Attempted to get datetime but found " + (value->isNone() ? "NULL" : typeOf(*value)));
    return {};
}

DateTime DictionaryUtils::OptDateTime(const JsonMap& dictionary, const std::string& key, DateTime defaultValue)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    // Empty text is caught before DateUtils could read it as the present moment, and gives the
    // default. Text of spaces is not empty, so it still reads as now.
    if (!value || !value->is<std::string>() || value->as<std::string>().empty())
        return defaultValue;
    return DateUtils::DateFromISO8601(value->as<std::string>());
}

// Null covers a null dictionary, a missing key and a value of another kind alike, with no log
// line. The result is the stored shared pointer, so the nested map is shared with its parent.
// GetList works the same way.
JsonMap DictionaryUtils::GetDictionary(const JsonMap& dictionary, const std::string& key)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    return value && value->is<JsonMap>() ? value->as<JsonMap>() : nullptr;
}

JsonList DictionaryUtils::GetList(const JsonMap& dictionary, const std::string& key)
{
    const Value* value = dictionary ? dictionary->find(key) : nullptr;
    return value && value->is<JsonList>() ? value->as<JsonList>() : nullptr;
}

StringList DictionaryUtils::GetStringList(const JsonMap& dictionary, const std::string& key)
{
    return typedList<std::string>(dictionary, key, "GetStringList", "Attempted to get string list but found ",
        [](const Value& element, List<std::string>& texts) {
            // An absent element has no text, so it is left out.
            if (!element.isNone())
                texts.push_back(TextOf(element));
        });
}

// When it converts a list of values, the result keeps the source's length and positions, with 0
// wherever an element gives no number. The list 7, "8", none, 2.5 becomes 7, 8, 0, 0: doubles are
// not rounded here as GetLong would round them.
LongList DictionaryUtils::GetLongList(const JsonMap& dictionary, const std::string& key)
{
    return typedList<int64_t>(dictionary, key, "GetLongList", "Attempted to get long list but found ",
        [](const Value& element, List<int64_t>& numbers) {
            if (element.isNone()) {
                numbers.push_back(0);
                return;
            }
            if (element.is<int64_t>() || element.is<std::string>()) {
                auto converted = toInteger<int64_t>(element);
                if (const int64_t* number = std::get_if<int64_t>(&converted)) {
                    numbers.push_back(*number);
                    return;
                }
            }
            EconomyLog::w(
                DictionaryUtils::LOG_TAG, "Attempted to get long for list but found unparseable " + typeOf(element));
            numbers.push_back(0);
        });
}

// Calls Print for maps and lists, which calls back here for their elements, so a map that holds
// itself would recurse without end.
std::string DictionaryUtils::TextOf(const Value& value)
{
    if (value.isNone())
        return "NULL";
    if (value.is<std::string>())
        return value.as<std::string>();
    if (value.is<bool>())
        return value.as<bool>() ? "True" : "False";
    if (value.is<int64_t>())
        return std::to_string(value.as<int64_t>());
    // std::to_string would pad the number to six decimals, printing 0.5 as "0.500000".
    if (value.is<double>())
        return formatText("{0}", value.as<double>());
    if (value.is<JsonMap>())
        return Print(value.as<JsonMap>());
    if (value.is<JsonList>())
        return Print(value.as<JsonList>());
    // A typed list with a null pointer fails this test and falls through to the type name, whereas
    // a null map or value list above prints as empty text.
    if (value.is<StringList>() && value.as<StringList>())
        return printEach(*value.as<StringList>());
    if (value.is<LongList>() && value.as<LongList>())
        return printEach(*value.as<LongList>());
    return value.typeName();
}

// Absent text becomes a none value, which OptString reads back as absent; empty text stays a text.
Value DictionaryUtils::ValueOf(const Text& text)
{
    return text ? Value(*text) : Value();
}

// Writes one bracket per entry: a key a that holds a map with b set to 1 prints as "[a = [b =
// 1]]". Text goes in unescaped, so the output suits reading, not parsing. A null and an empty
// dictionary both print as nothing.
std::string DictionaryUtils::Print(const JsonMap& dictionary)
{
    std::string text;
    if (!dictionary)
        return text;
    for (const auto& [key, value] : *dictionary)
        text += value.isNone() ? "[" + key + " = NULL]" : "[" + key + " = " + TextOf(value) + "]";
    return text;
}

std::string DictionaryUtils::Print(const JsonList& list)
{
    std::string text;
    if (!list)
        return text;
    for (const Value& element : *list)
        text += element.isNone() ? "[NULL]" : "[" + TextOf(element) + "]";
    return text;
}

} // namespace economy
