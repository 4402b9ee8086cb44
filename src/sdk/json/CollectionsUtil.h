#pragma once

#include "sdk/json/JsonConvert.h"

/// Typed reads of the JSON tree, with the conversions of convertTo.
namespace sdk::CollectionsUtil {

namespace detail {
const JsonValue& presentOrThrow(const JsonObject& dict, std::string_view key);
[[noreturn]] void throwWrongType(std::string_view key, const JsonValue& value, const std::type_info& wanted);
} // namespace detail

/// The converted value. When it does not convert: none, or with `throwOnError` the conversion's exception.
template <typename T>
std::optional<T> ConvertValue(const JsonValue& value, bool throwOnError = false)
{
    try {
        return convertTo<T>(value);
    } catch (const std::exception&) {
        if (throwOnError)
            throw;
        return std::nullopt;
    }
}

template <typename T>
platform::List<T> ListObjectToListT(const JsonList& list, bool throwOnError)
{
    platform::List<T> converted;
    converted.reserve(list.size());
    for (const JsonValue& element : list) {
        if (std::optional<T> item = ConvertValue<T>(element, throwOnError))
            converted.push_back(std::move(*item));
    }
    return converted;
}

// These throw when the key is missing, holds none, or holds what does not convert.

template <typename T = JsonValue>
const T& GetObjectOrThrow(const JsonObject& dict, std::string_view key)
{
    const JsonValue& value = detail::presentOrThrow(dict, key);
    if constexpr (std::is_same_v<T, JsonValue>) {
        return value;
    } else {
        if (!value.as<T>())
            detail::throwWrongType(key, value, typeid(T));
        return *value.as<T>();
    }
}

int GetIntOrThrow(const JsonObject& dict, std::string_view key);
int64_t GetLongOrThrow(const JsonObject& dict, std::string_view key);
float GetFloatOrThrow(const JsonObject& dict, std::string_view key);
double GetDoubleOrThrow(const JsonObject& dict, std::string_view key);
Decimal GetDecimalOrThrow(const JsonObject& dict, std::string_view key);
bool GetBoolOrThrow(const JsonObject& dict, std::string_view key);
std::string GetStringOrThrow(const JsonObject& dict, std::string_view key);
const JsonObject& GetDictionaryOrThrow(const JsonObject& dict, std::string_view key);

template <typename T = JsonValue>
platform::List<T> GetListOrThrow(const JsonObject& dict, std::string_view key)
{
    return ListObjectToListT<T>(GetObjectOrThrow<JsonList>(dict, key), true);
}

// These give the default, or none, in those cases.

JsonValue GetObject(const JsonObject& dict, std::string_view key, const JsonValue& defaultValue = {});
int GetInt(const JsonObject& dict, std::string_view key, int defaultValue = 0);
int64_t GetLong(const JsonObject& dict, std::string_view key, int64_t defaultValue = 0);
float GetFloat(const JsonObject& dict, std::string_view key, float defaultValue = 0);
double GetDouble(const JsonObject& dict, std::string_view key, double defaultValue = 0);
Decimal GetDecimal(const JsonObject& dict, std::string_view key, Decimal defaultValue = {});
bool GetBool(const JsonObject& dict, std::string_view key, bool defaultValue = false);
std::string GetString(const JsonObject& dict, std::string_view key, const std::string& defaultValue = {});
std::string GetString(const StringMap& dict, std::string_view key, const std::string& defaultValue = {});
std::optional<int> GetNullableInt(const JsonObject& dict, std::string_view key);
std::optional<int64_t> GetNullableLong(const JsonObject& dict, std::string_view key);
std::optional<bool> GetNullableBool(const JsonObject& dict, std::string_view key);
const JsonObject* GetDictionary(const JsonObject& dict, std::string_view key, const JsonObject* defaultValue = nullptr);

/// The value when it is exactly a T.
template <typename T>
T GetOrDefault(const JsonObject& dict, std::string_view key, T defaultValue = {})
{
    const JsonValue value = GetObject(dict, key);
    return value.as<T>() ? *value.as<T>() : defaultValue;
}

/// A copy of the nested dictionary, or an empty one. Throws when it holds a value that is neither none nor a T.
template <typename T = JsonValue>
platform::OrderedMap<std::string, T> GetDictionaryOrDefault(const JsonObject& dict, std::string_view key)
{
    platform::OrderedMap<std::string, T> typed;
    for (const auto& [name, value] : GetOrDefault<JsonObject>(dict, key)) {
        if (!std::is_same_v<T, JsonValue> && !value.isNull() && !value.template as<T>())
            throwInvalidCast(value, typeid(T));
        typed.set(name, value.isNull() ? T() : convertTo<T>(value));
    }
    return typed;
}

/// The elements that convert.
template <typename T = JsonValue>
std::optional<platform::List<T>> GetList(
    const JsonObject& dict, std::string_view key, std::optional<platform::List<T>> defaultValue = {})
{
    const JsonValue value = GetObject(dict, key);
    return value.as<JsonList>() ? ListObjectToListT<T>(*value.as<JsonList>(), false) : defaultValue;
}

template <typename T = JsonValue>
platform::List<T> GetListOrDefault(const JsonObject& dict, std::string_view key)
{
    return GetList<T>(dict, key).value_or(platform::List<T>());
}

/// Calls `action(key, value)` for the entries that are present and convert.
template <typename T, typename F>
void SafeForEach(const JsonObject& dict, F action)
{
    for (const auto& [key, value] : dict) {
        if (const std::optional<T> item = value.isNull() ? std::nullopt : ConvertValue<T>(value))
            action(key, *item);
    }
}

/// Calls `action(element)` for the elements that are present and convert. The action may shorten the list.
template <typename T, typename F>
void SafeForEach(const JsonList& list, F action)
{
    for (int i = 0; i < list.count(); ++i) {
        if (const std::optional<T> item = list[i].isNull() ? std::nullopt : ConvertValue<T>(list[i]))
            action(*item);
    }
}

/// Whether both are absent, or both hold the same entries in any order.
template <typename K, typename V>
bool SameContents(const platform::OrderedMap<K, V>* a, const platform::OrderedMap<K, V>* b)
{
    if (!a || !b || a == b)
        return a == b;
    for (const auto& [key, value] : *a) {
        const V* other = b->find(key);
        if (!other || !(value == *other))
            return false;
    }
    return a->count() == b->count();
}

template <typename T>
bool SequenceEqual(const std::vector<T>& a, const std::vector<T>& b)
{
    return a == b;
}

/// Texts for logs, such as "{ a = 1, b = [ x, null ] }". They take any map or list that makes a JsonValue.
std::string GetContentsAsString(const JsonValue& dictionary);
void GetContentsAsString(const JsonValue& dictionary, std::string& text);
std::string GetCollectionAsString(const JsonValue& sequence);
void GetCollectionAsString(const JsonValue& sequence, std::string& text);

} // namespace sdk::CollectionsUtil
