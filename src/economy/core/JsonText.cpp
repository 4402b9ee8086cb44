#include "economy/core/JsonText.h"

#include "sdk/json/Json.h"

#include <stdexcept>

namespace economy {

using platform::Value;

namespace {

Value fromJson(const sdk::JsonValue& json)
{
    if (const auto* text = json.as<std::string>())
        return *text;
    if (const auto* flag = json.as<bool>())
        return *flag;
    if (const auto* whole = json.as<int64_t>())
        return *whole;
    if (const auto* number = json.as<double>())
        return *number;
    if (const auto* large = json.as<uint64_t>())
        return static_cast<double>(*large);
    if (const auto* object = json.as<sdk::JsonObject>()) {
        JsonMap map = newJsonMap();
        for (const auto& [key, value] : *object)
            map->set(key, fromJson(value));
        return map;
    }
    if (const auto* list = json.as<sdk::JsonList>()) {
        JsonList values = newJsonList();
        for (const sdk::JsonValue& value : *list)
            values->push_back(fromJson(value));
        return values;
    }
    return Value();
}

sdk::JsonValue toJson(const Value& value)
{
    if (value.isNone())
        return nullptr;
    if (value.is<std::string>())
        return value.as<std::string>();
    if (value.is<bool>())
        return value.as<bool>();
    if (value.is<int64_t>())
        return value.as<int64_t>();
    if (value.is<double>())
        return value.as<double>();
    if (value.is<sdk::Decimal>())
        return value.as<sdk::Decimal>();
    if (value.is<JsonMap>()) {
        const JsonMap map = value.as<JsonMap>();
        if (!map)
            return nullptr;
        sdk::JsonObject object;
        for (const auto& [key, element] : *map)
            object.set(key, toJson(element));
        return object;
    }
    if (value.is<JsonList>()) {
        const JsonList list = value.as<JsonList>();
        if (!list)
            return nullptr;
        sdk::JsonList values;
        for (const Value& element : *list)
            values.push_back(toJson(element));
        return values;
    }
    if (value.is<LongList>()) {
        const LongList list = value.as<LongList>();
        return list ? sdk::JsonValue(std::vector<int64_t>(list->begin(), list->end())) : sdk::JsonValue();
    }
    if (value.is<StringList>()) {
        const StringList list = value.as<StringList>();
        return list ? sdk::JsonValue(std::vector<std::string>(list->begin(), list->end())) : sdk::JsonValue();
    }
    throw std::invalid_argument("No JSON form for a value of type " + value.typeName());
}

} // namespace

Value JsonText::Read(std::string_view text)
{
    try {
        return fromJson(sdk::Json::Deserialize(text));
    } catch (const std::exception&) {
        return Value();
    }
}

JsonMap JsonText::ReadMap(std::string_view text)
{
    const Value value = Read(text);
    return value.is<JsonMap>() ? value.as<JsonMap>() : nullptr;
}

std::string JsonText::Write(const JsonMap& map)
{
    return Write(map ? Value(map) : Value());
}

std::string JsonText::Write(const Value& value)
{
    return sdk::Json::Serialize(toJson(value));
}

} // namespace economy
