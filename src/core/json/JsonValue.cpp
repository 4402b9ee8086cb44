/*
 * Turns values of many kinds into compact JSON text, built at construction and kept in `m_text`.
 * Text is escaped and quoted on the way in, while parsed nodes and run-time values are walked
 * recursively. Lists and objects grow through `appendItem` and `appendMember`, which place the
 * commas and colons.
 */
#include "core/json/JsonValue.h"

#include "core/json/JSON.h"
#include "core/json/JsonNode.h"
#include "platform/base/Value.h"

namespace casino {

namespace {

// Tries the types in the order given and recurses on the rest, so the first one the value holds
// decides which constructor writes it.
template <typename T, typename... Others>
std::optional<JsonValue> asFirstOf(const Value& value)
{
    if (value.is<T>())
        return JsonValue(value.as<T>());
    if constexpr (sizeof...(Others) > 0)
        return asFirstOf<Others...>(value);
    return std::nullopt;
}

} // namespace

JsonValue::JsonValue(const char* text)
    : JsonValue(text ? JsonValue(std::string_view(text)) : JsonValue())
{
}

JsonValue::JsonValue(const std::string& text)
    : JsonValue(std::string_view(text))
{
}

JsonValue::JsonValue(std::string_view text)
    : m_text('"' + JSON::sanitizeString(text) + '"')
{
}

JsonValue::JsonValue(const Shared<JSON>& json)
    : JsonValue(json && json->jsonDict ? *json->jsonDict : JsonNode())
{
}

// A node of none of these four kinds keeps the default text, null.
JsonValue::JsonValue(const JsonNode& node)
{
    if (node.isText())
        *this = node.text();
    else if (node.isBool())
        *this = node.isTrue();
    else if (node.isArray())
        buildArray(node.items());
    else if (node.isObject())
        buildDictionary(node.members());
}

JsonValue JsonValue::fromValue(const Value& value)
{
    JsonValue result;
    // Lists and maps of `Value` need their own branches, since each element's kind has to be found
    // by another call.
    if (value.is<List<Value>>()) {
        List<JsonValue> items;
        for (const Value& item : value.as<List<Value>>())
            items.push_back(fromValue(item));
        result = items;
    } else if (value.is<OrderedMap<std::string, Value>>()) {
        JsonFields fields;
        for (const auto& [name, member] : value.as<OrderedMap<std::string, Value>>())
            fields.set(name, fromValue(member));
        result = fields;
    } else if (const auto typed = asFirstOf<int64_t, double, bool, std::string, Shared<JSON>, JsonValue, JsonFields,
                   List<int>, List<int64_t>, List<float>, List<std::string>, List<JsonValue>, List<JsonFields>,
                   List<Shared<JSON>>, OrderedMap<std::string, std::string>, OrderedMap<std::string, int>>(value)) {
        result = *typed;
    } else if (!value.isNone()) {
        logError("JSON.buildJsonString() Error with value type: " + value.typeName());
        result.m_text.clear();
    }
    return result;
}

void JsonValue::appendItem(const JsonValue& item)
{
    // A size of 1 means that only the opening bracket is there, so no comma is due.
    const bool isFirst = m_text.size() == 1;
    m_text.append(isFirst ? "" : ",").append(item.m_text);
}

void JsonValue::appendMember(std::string_view name, const JsonValue& value)
{
    // The name becomes a quoted, escaped item with its comma. The value is appended directly,
    // because `appendItem` would put a comma before it.
    appendItem(name);
    m_text.append(":").append(value.m_text);
}

} // namespace casino
