/*
 * Implements a JSON value as a shared pointer to its content plus the type_info of that content.
 * The constructors and hold overloads go through store(), which sets both together, and a value
 * that stored nothing is null. Text and comparison work by trying the possible types in turn.
 */
#include "sdk/json/JsonValue.h"

#include "sdk/json/CollectionsUtil.h"

#include <utility>

namespace sdk {

namespace {

template <typename... Types>
bool holdSame(const JsonValue& a, const JsonValue& b)
{
    // Both sides must hold the same type, so an int64_t 1 and a double 1.0 are not equal.
    return ((a.as<Types>() && b.as<Types>() && *a.as<Types>() == *b.as<Types>()) || ...);
}

// Tries T, then recurses on the remaining types; none means that no type in the list matched.
template <typename T, typename... Others>
std::optional<std::string> textOfScalar(const JsonValue& value)
{
    if (const T* scalar = value.as<T>())
        return toText(*scalar);
    if constexpr (sizeof...(Others) > 0)
        return textOfScalar<Others...>(value);
    return std::nullopt;
}

} // namespace

template <typename T>
void JsonValue::store(T value)
{
    content = std::make_shared<T>(std::move(value));
    type = &typeid(T);
}

JsonValue::JsonValue(const char* text)
{
    // A null pointer stores nothing and so gives a null value, not an empty string.
    if (text)
        store(std::string(text));
}

JsonValue::JsonValue(std::string_view text)
{
    store(std::string(text));
}

JsonValue::JsonValue(std::string text)
{
    store(std::move(text));
}

JsonValue::JsonValue(Decimal number)
{
    store(number);
}

JsonValue::JsonValue(JsonList list)
{
    store(std::move(list));
}

JsonValue::JsonValue(JsonObject object)
{
    store(std::move(object));
}

void JsonValue::hold(bool value)
{
    store(value);
}

void JsonValue::hold(int64_t value)
{
    store(value);
}

void JsonValue::hold(uint64_t value)
{
    // A number that fits is kept as int64_t, so 5 compares equal whichever integer type it came
    // from. Only values from 2^63 up stay uint64_t.
    if (std::in_range<int64_t>(value))
        store(static_cast<int64_t>(value));
    else
        store(value);
}

void JsonValue::hold(float value)
{
    store(value);
}

void JsonValue::hold(double value)
{
    store(value);
}

std::string JsonValue::ToString() const
{
    if (isNull())
        return {};
    const auto text = textOfScalar<std::string, int64_t, double, bool, float, uint64_t, Decimal>(*this);
    // Objects and lists are not in the list above, so they give their type name, not JSON.
    return text ? *text : typeName();
}

std::string JsonValue::nameOfType(const std::type_info& type)
{
    if (type == typeid(JsonObject))
        return "sdk.JsonObject";
    if (type == typeid(JsonList))
        return "sdk.JsonList";
    return type == typeid(std::string) ? "std.string" : fullTypeName(type);
}

bool JsonValue::operator==(const JsonValue& other) const
{
    // Covers two nulls and two values that share one content, without walking a tree.
    if (content == other.content)
        return true;
    if (as<JsonObject>())
        return CollectionsUtil::SameContents(as<JsonObject>(), other.as<JsonObject>());
    return holdSame<std::string, int64_t, double, bool, float, uint64_t, Decimal, JsonList>(*this, other);
}

} // namespace sdk
