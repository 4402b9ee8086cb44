/*
 * Turns JSON text into JsonValue trees and back. Reading is handed to JsonParser with
 * EarlyEnd::GivesNoValue, so input that runs out where a token is due gives null instead of an
 * exception. Writing walks the tree recursively: SerializeValue chooses by the held type, and all
 * output goes to one string. Each call makes its own Serializer, so calls share no state here.
 */
#include "sdk/json/Json.h"

#include "platform/base/Strings.h"
#include "sdk/json/JsonParser.h"

#include <istream>

namespace sdk::Json {

namespace {

class Serializer {
public:
    explicit Serializer(bool makeHumanReadable)
        : makeHumanReadable(makeHumanReadable)
    {
    }

    // Moves the text out, hence the && qualifier: a Serializer is good for one call.
    std::string serialize(const JsonValue& root) &&
    {
        SerializeValue(root);
        return std::move(builder);
    }

private:
    // Doubles and floats pass through readableNumber because the parser takes a word without a
    // point for a whole number and would throw on 1E+20.
    void SerializeValue(const JsonValue& value)
    {
        if (value.isNull())
            builder += "null";
        else if (const auto* object = value.as<JsonObject>())
            SerializeObject(*object);
        else if (const auto* list = value.as<JsonList>())
            SerializeArray(*list);
        else if (const auto* text = value.as<std::string>())
            SerializeString(*text);
        else if (const auto* truth = value.as<bool>())
            builder += *truth ? "true" : "false";
        else if (value.as<double>() || value.as<float>())
            builder += readableNumber(value.ToString());
        else
            builder += value.ToString();
    }

    void SerializeObject(const JsonObject& object)
    {
        builder += makeHumanReadable ? "{\n" : "{";
        ++depth;
        for (const char* separator = ""; const auto& [key, value] : object) {
            builder += separator;
            separator = makeHumanReadable ? ",\n" : ",";
            if (makeHumanReadable)
                builder.append(depth, '\t');
            SerializeString(key);
            builder += makeHumanReadable ? " : " : ":";
            SerializeValue(value);
        }
        // The depth drops before the closing brace is indented, so a brace at the top level gets
        // no tab while its members get one.
        --depth;
        if (makeHumanReadable)
            builder.append("\n").append(depth, '\t');
        builder += '}';
    }

    // A list adds no line breaks of its own in either layout; objects inside it still do.
    void SerializeArray(const JsonList& list)
    {
        builder += '[';
        for (const char* separator = ""; const JsonValue& element : list) {
            builder += separator;
            separator = ",";
            SerializeValue(element);
        }
        builder += ']';
    }

    void SerializeString(const std::string& text)
    {
        // The two strings run in parallel: a newline is found at index 4 of special, and index 4
        // of escapes is n.
        constexpr std::u16string_view special = u"\"\\\b\t\n\f\r";
        constexpr std::string_view escapes = "\"\\btnfr";

        builder += '"';
        for (const char16_t unit : platform::toUtf16(text)) {
            if (const size_t index = special.find(unit); index != special.npos)
                builder += {'\\', escapes[index]};
            else if (unit >= ' ' && unit <= '~')
                builder += static_cast<char>(unit);
            else
                builder += platform::formatText("\\u{0:x4}", static_cast<int>(unit));
        }
        builder += '"';
    }

    std::string builder;
    bool makeHumanReadable;
    int depth = 0;
};

} // namespace

JsonValue Deserialize(std::string_view json)
{
    return JsonParser::parse(json, JsonParser::EarlyEnd::GivesNoValue);
}

JsonValue Deserialize(std::istream& jsonReader)
{
    if (!jsonReader.rdbuf())
        return nullptr;
    return JsonParser(*jsonReader.rdbuf(), JsonParser::EarlyEnd::GivesNoValue).ParseValue();
}

std::string Serialize(const JsonValue& value)
{
    return Serializer(false).serialize(value);
}

std::string SerializeHumanReadable(const JsonValue& value)
{
    return Serializer(true).serialize(value);
}

std::optional<JsonObject> tryDeserializeObject(std::string_view json)
{
    try {
        const JsonValue value = Deserialize(json);
        // A list, number or null yields none here, the same result as text that throws.
        return value.as<JsonObject>() ? std::optional(*value.as<JsonObject>()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace sdk::Json
