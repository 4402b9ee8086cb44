#pragma once

#include "platform/base/OrderedMap.h"
#include "sdk/json/Decimal.h"
#include "sdk/util/TextForm.h"

#include <cstdint>
#include <memory>

namespace sdk {

class JsonValue;

using JsonObject = platform::OrderedMap<std::string, JsonValue>;
using JsonList = platform::List<JsonValue>;
using StringMap = platform::OrderedMap<std::string, std::string>;

/// One value of the SDK's JSON tree, or none. Values never change, so copies are cheap and threads may share them.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);
    JsonValue(Decimal number);
    JsonValue(JsonList list);
    JsonValue(JsonObject object);

    /// A character and an enumeration's member become text.
    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    JsonValue(T value)
    {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, char>)
            *this = toText(value);
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>)
            hold(value);
        else if constexpr (std::is_unsigned_v<T>)
            hold(static_cast<uint64_t>(value));
        else
            hold(static_cast<int64_t>(value));
    }

    /// Dates, ids and other things with a text form become that text.
    template <typename T>
        requires(!std::is_same_v<T, JsonValue> && !std::is_same_v<T, Decimal>)
        && (requires(const T& value) { value.ToString(); } || requires(const T& value) { value.toString(); })
    JsonValue(const T& value)
        : JsonValue(toText(value))
    {
    }

    template <typename T>
    JsonValue(const std::optional<T>& value)
        : JsonValue(value ? JsonValue(*value) : JsonValue())
    {
    }

    template <typename T>
    JsonValue(const std::vector<T>& items)
        : JsonValue(JsonList(items.begin(), items.end()))
    {
    }

    template <typename K, typename V>
    JsonValue(const platform::OrderedMap<K, V>& map)
    {
        JsonObject object;
        for (const auto& [key, value] : map)
            object.set(toText(key), value);
        *this = std::move(object);
    }

    bool isNull() const { return !content; }

    /// The value when it is exactly a T, else null. The parser makes bool, int64_t, double, std::string, JsonList and
    /// JsonObject; code can also store float, Decimal and a uint64_t beyond int64_t.
    template <typename T>
    const T* as() const
    {
        return content && *type == typeid(T) ? static_cast<const T*>(content.get()) : nullptr;
    }

    /// A scalar's text, the empty text for none, and the name of its type for a list or an object.
    std::string ToString() const;

    std::string typeName() const { return content ? nameOfType(*type) : "null"; }
    static std::string nameOfType(const std::type_info& type);

    bool operator==(const JsonValue& other) const;

private:
    void hold(bool value);
    void hold(int64_t value);
    void hold(uint64_t value);
    void hold(float value);
    void hold(double value);

    template <typename T>
    void store(T value);

    std::shared_ptr<const void> content;
    const std::type_info* type = nullptr;
};

} // namespace sdk
