#include "sdk/json/CollectionsUtil.h"

#include "sdk/util/Exception.h"

namespace sdk::CollectionsUtil {

namespace {

template <typename T>
std::optional<T> tryGet(const JsonObject& dict, std::string_view key)
{
    const JsonValue value = GetObject(dict, key);
    return value.isNull() ? std::nullopt : ConvertValue<T>(value);
}

void appendLogText(const JsonValue& value, std::string& text)
{
    const char* separator = "";
    if (const auto* object = value.as<JsonObject>()) {
        text += "{ ";
        for (const auto& [key, member] : *object) {
            text += std::exchange(separator, ", ") + key + " = ";
            appendLogText(member, text);
        }
        text += " }";
    } else if (const auto* list = value.as<JsonList>()) {
        text += "[ ";
        for (const JsonValue& element : *list) {
            text += std::exchange(separator, ", ");
            appendLogText(element, text);
        }
        text += " ]";
    } else {
        text += value.isNull() ? "null" : value.ToString();
    }
}

} // namespace

const JsonValue& detail::presentOrThrow(const JsonObject& dict, std::string_view key)
{
    const JsonValue* value = dict.find(key);
    if (!value)
        throw Exception("The given dictionary does not have an entry for " + std::string(key));
    if (value->isNull())
        throw Exception("The value for " + std::string(key) + " in the dictionary was null.");
    return *value;
}

void detail::throwWrongType(std::string_view key, const JsonValue& value, const std::type_info& wanted)
{
    throw Exception("The value for " + std::string(key) + " is not of type " + JsonValue::nameOfType(wanted) + ": "
        + value.ToString() + ", actual type: " + value.typeName());
}

int GetIntOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<int>(GetObjectOrThrow(dict, key));
}

int64_t GetLongOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<int64_t>(GetObjectOrThrow(dict, key));
}

float GetFloatOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<float>(GetObjectOrThrow(dict, key));
}

double GetDoubleOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<double>(GetObjectOrThrow(dict, key));
}

Decimal GetDecimalOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<Decimal>(GetObjectOrThrow(dict, key));
}

bool GetBoolOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<bool>(GetObjectOrThrow(dict, key));
}

std::string GetStringOrThrow(const JsonObject& dict, std::string_view key)
{
    return convertTo<std::string>(GetObjectOrThrow(dict, key));
}

const JsonObject& GetDictionaryOrThrow(const JsonObject& dict, std::string_view key)
{
    return GetObjectOrThrow<JsonObject>(dict, key);
}

JsonValue GetObject(const JsonObject& dict, std::string_view key, const JsonValue& defaultValue)
{
    const JsonValue* value = dict.find(key);
    return value && !value->isNull() ? *value : defaultValue;
}

int GetInt(const JsonObject& dict, std::string_view key, int defaultValue)
{
    return tryGet<int>(dict, key).value_or(defaultValue);
}

int64_t GetLong(const JsonObject& dict, std::string_view key, int64_t defaultValue)
{
    return tryGet<int64_t>(dict, key).value_or(defaultValue);
}

float GetFloat(const JsonObject& dict, std::string_view key, float defaultValue)
{
    return tryGet<float>(dict, key).value_or(defaultValue);
}

double GetDouble(const JsonObject& dict, std::string_view key, double defaultValue)
{
    return tryGet<double>(dict, key).value_or(defaultValue);
}

Decimal GetDecimal(const JsonObject& dict, std::string_view key, Decimal defaultValue)
{
    return tryGet<Decimal>(dict, key).value_or(defaultValue);
}

bool GetBool(const JsonObject& dict, std::string_view key, bool defaultValue)
{
    return tryGet<bool>(dict, key).value_or(defaultValue);
}

std::string GetString(const JsonObject& dict, std::string_view key, const std::string& defaultValue)
{
    return tryGet<std::string>(dict, key).value_or(defaultValue);
}

std::string GetString(const StringMap& dict, std::string_view key, const std::string& defaultValue)
{
    return dict.valueOr(key, defaultValue);
}

std::optional<int> GetNullableInt(const JsonObject& dict, std::string_view key)
{
    return tryGet<int>(dict, key);
}

std::optional<int64_t> GetNullableLong(const JsonObject& dict, std::string_view key)
{
    return tryGet<int64_t>(dict, key);
}

std::optional<bool> GetNullableBool(const JsonObject& dict, std::string_view key)
{
    return tryGet<bool>(dict, key);
}

const JsonObject* GetDictionary(const JsonObject& dict, std::string_view key, const JsonObject* defaultValue)
{
    const JsonValue* value = dict.find(key);
    return value && value->as<JsonObject>() ? value->as<JsonObject>() : defaultValue;
}

std::string GetContentsAsString(const JsonValue& dictionary)
{
    std::string text;
    appendLogText(dictionary, text);
    return text;
}

void GetContentsAsString(const JsonValue& dictionary, std::string& text)
{
    appendLogText(dictionary, text);
}

std::string GetCollectionAsString(const JsonValue& sequence)
{
    return GetContentsAsString(sequence);
}

void GetCollectionAsString(const JsonValue& sequence, std::string& text)
{
    appendLogText(sequence, text);
}

} // namespace sdk::CollectionsUtil
