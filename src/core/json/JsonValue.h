#pragma once

#include "core/Prelude.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"

#include <string_view>

namespace platform {
class Value;
}

namespace casino {

class JSON;
class JsonNode;

/// Something to be written as JSON: none, a number, a truth value, text, a JSON object, or a list, map or optional
/// of these. It holds its compact text, so later changes to its source do not show.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(const char* text);
    JsonValue(const std::string& text);
    JsonValue(std::string_view text);
    JsonValue(const Shared<JSON>& json);
    /// A parsed tree keeps its numbers as text, so they are written back in quotes.
    JsonValue(const JsonNode& node);

    /// Fractions are written with three decimals.
    template <typename T>
        requires std::is_arithmetic_v<T>
    JsonValue(T number)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_text = number ? "true" : "false";
        else if constexpr (std::is_floating_point_v<T>)
            m_text = __builtin_isfinite(number) ? toText(number, "F3") : "null";
        else
            m_text = std::to_string(number);
    }

    template <typename T>
    JsonValue(const std::optional<T>& value)
        : JsonValue(value ? JsonValue(*value) : JsonValue())
    {
    }

    template <typename T>
    JsonValue(const std::vector<T>& list)
    {
        buildArray(list);
    }

    template <typename K, typename V>
    JsonValue(const OrderedMap<K, V>& dict)
    {
        buildDictionary(dict);
    }

    /// For a value whose kind is known only at run time. One that cannot be written is logged and gives no text.
    static JsonValue fromValue(const Value& value);

    const std::string& text() const { return m_text; }
    bool isNull() const { return m_text == "null"; }
    bool operator==(const JsonValue&) const = default;

private:
    template <typename Items>
    void buildArray(const Items& items)
    {
        m_text = "[";
        for (const auto& item : items)
            appendItem(JsonValue(item));
        m_text += ']';
    }

    template <typename Entries>
    void buildDictionary(const Entries& entries)
    {
        m_text = "{";
        for (const auto& [key, value] : entries)
            appendMember(toText(key), JsonValue(value));
        m_text += '}';
    }

    void appendItem(const JsonValue& item);
    void appendMember(std::string_view name, const JsonValue& value);

    std::string m_text = "null";
};

/// An object whose members are of mixed kinds: `JsonFields{{"reason", reason}, {"amount", 5}}`.
using JsonFields = OrderedMap<std::string, JsonValue>;

} // namespace casino
