/*
 * Converts members of a JSON object to C++ values. The getters reach their node through valueAt,
 * directly or by way of another getter, and an empty node stands in for a missing one, so the
 * conversions need no null tests. Single values are parsed from the node's text, lists are built
 * by listOf, and maps by byName or byNumber.
 */
#include "core/json/JSON.h"

#include "core/json/JsonConversions.h"
#include "core/json/JsonNode.h"
#include "platform/base/Strings.h"

namespace casino {

namespace {

JsonNode valueAt(const JSON& json, std::string_view key)
{
    const JsonNode* node = json.getObject(key);
    return node ? *node : JsonNode();
}

std::string stringOf(const JsonNode& node)
{
    return node.isBool() ? toText(node.isTrue()) : std::string(node.text());
}

// Used for map values, where the caller has no default to give, so unreadable text becomes 0.
int intOf(const JsonNode& node)
{
    return intFromServerText(node.text()).value_or(0);
}

int64_t longOf(const JsonNode& node)
{
    return longFromServerText(node.text()).value_or(0);
}

// The call inside decltype is not evaluated; it only names the element type. Each item gives one
// element, so positions in the list match those in the array.
template <typename Convert>
auto listOf(const JsonNode& array, Convert convert)
{
    List<decltype(convert(array))> list;
    list.reserve(array.items().size());
    for (const JsonNode& item : array.items())
        list.push_back(convert(item));
    return list;
}

/// Elements are read more strictly than single values, except that true counts as 1.
template <typename T>
List<T> numbersOf(const JsonNode& array, std::optional<T> (*parse)(std::string_view))
{
    // The fallback applies to text that does not parse: ["7", true, "x"] reads as 7, 1, 0.
    return listOf(array, [parse](const JsonNode& item) { return parse(item.text()).value_or(item.isTrue() ? 1 : 0); });
}

template <typename Convert>
auto byName(const JsonNode& object, Convert convert)
{
    OrderedMap<std::string, decltype(convert(object))> map;
    for (const auto& [name, value] : object.members())
        map.set(name, convert(value));
    return map;
}

template <typename Convert>
auto byNumber(const JsonNode& object, Convert convert)
{
    OrderedMap<int, decltype(convert(object))> map;
    for (const auto& [name, value] : object.members()) {
        // A member whose name is not an integer is left out: {"10": "a", "x": "b"} gives a single
        // entry, under 10.
        if (const std::optional<int> number = tryParseInt(name))
            map.set(*number, convert(value));
    }
    return map;
}

} // namespace

// The two defaults cover different cases. For {"name": ""}, getString("name", "none") gives an
// empty string and not "none", because the member exists; only the third argument replaces an
// empty value.
std::string JSON::getString(
    std::string_view key, std::string_view defaultVal, std::string_view defaultValIfEmptyString) const
{
    std::optional<std::string> text = findString(key);
    if (!text)
        return std::string(defaultVal);
    return text->empty() ? std::string(defaultValIfEmptyString) : std::move(*text);
}

std::optional<std::string> JSON::findString(std::string_view key) const
{
    const JsonNode value = valueAt(*this, key);
    // A value of another kind, such as an object, gives nothing, just as a missing key does. An
    // empty string is still returned as a string.
    if (!value.isText() && !value.isBool())
        return std::nullopt;
    return stringOf(value);
}

int JSON::getInt(std::string_view key, int defaultVal) const
{
    return intFromServerText(valueAt(*this, key).text()).value_or(defaultVal);
}

int64_t JSON::getLong(std::string_view key, int64_t defaultVal) const
{
    return longFromServerText(valueAt(*this, key).text()).value_or(defaultVal);
}

bool JSON::getBool(std::string_view key, bool defaultVal) const
{
    const JsonNode value = valueAt(*this, key);
    // A real boolean is taken as it is; anything else is read from its text, and defaultVal is
    // used only if that fails.
    return value.isBool() ? value.isTrue() : boolFromServerText(value.text()).value_or(defaultVal);
}

float JSON::getFloat(std::string_view key, float defaultVal) const
{
    return tryParseFloat(valueAt(*this, key).text()).value_or(defaultVal);
}

double JSON::getDouble(std::string_view key, double defaultVal) const
{
    return tryParseDouble(valueAt(*this, key).text()).value_or(defaultVal);
}

// The handles share this object's document, so they stay usable after it is gone. Callers must
// test each one, since an element that is not an object keeps its place as an empty handle.
List<Shared<JSON>> JSON::getJsonArray(std::string_view key) const
{
    return listOf(valueAt(*this, key), [this](const JsonNode& item) { return wrap(&item); });
}

std::optional<List<Shared<JSON>>> JSON::getJsonArray(std::string_view key, bool returnNullIfMissing) const
{
    // A key that holds something other than an array also counts as missing here. With
    // returnNullIfMissing false, the result is always a list.
    if (returnNullIfMissing && !valueAt(*this, key).isArray())
        return std::nullopt;
    return getJsonArray(key);
}

List<std::string> JSON::getStringArray(std::string_view key) const
{
    return listOf(valueAt(*this, key), stringOf);
}

List<int> JSON::getIntArray(std::string_view key) const
{
    return numbersOf(valueAt(*this, key), tryParseInt);
}

List<int64_t> JSON::getLongArray(std::string_view key) const
{
    return numbersOf(valueAt(*this, key), tryParseLong);
}

List<float> JSON::getFloatArray(std::string_view key) const
{
    return numbersOf(valueAt(*this, key), tryParseFloat);
}

// The member names are dropped and only the values are kept. A member that is not an object leaves
// an empty handle in the list.
List<Shared<JSON>> JSON::getRetardedJsonList(std::string_view key) const
{
    return getStringJSONDict(key).values();
}

List<List<int>> JSON::getIntListList(std::string_view key) const
{
    // parseInt is used in place of the forgiving conversion of getIntArray, so one bad element
    // ends the whole read and no partial list comes back.
    return listOf(valueAt(*this, key),
        [](const JsonNode& row) { return listOf(row, [](const JsonNode& item) { return parseInt(item.text()); }); });
}

List<List<std::string>> JSON::getStringListList(std::string_view key) const
{
    return listOf(valueAt(*this, key),
        [](const JsonNode& row) { return listOf(row, [](const JsonNode& item) { return std::string(item.text()); }); });
}

OrderedMap<int, std::string> JSON::getIntStringDict(std::string_view key) const
{
    return byNumber(valueAt(*this, key), stringOf);
}

// Names and values fail differently: {"3": "x"} gives 3 with the value 0, while {"x": "3"} gives
// no entry.
OrderedMap<int, int> JSON::getIntIntDict(std::string_view key) const
{
    return byNumber(valueAt(*this, key), intOf);
}

OrderedMap<std::string, std::string> JSON::getStringStringDict(std::string_view key) const
{
    return byName(valueAt(*this, key), stringOf);
}

OrderedMap<std::string, int> JSON::getStringIntDict(std::string_view key) const
{
    return byName(valueAt(*this, key), intOf);
}

OrderedMap<std::string, int64_t> JSON::getStringLongDict(std::string_view key) const
{
    return byName(valueAt(*this, key), longOf);
}

// A member that is not an object still gets its entry, with an empty handle, so finding a name in
// the map does not mean there is an object to read.
OrderedMap<std::string, Shared<JSON>> JSON::getStringJSONDict(std::string_view key) const
{
    return byName(valueAt(*this, key), [this](const JsonNode& value) { return wrap(&value); });
}

} // namespace casino
