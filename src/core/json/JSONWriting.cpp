/*
 * Turns a JSON's tree into the binary form or into text, and holds the helpers that build JSON
 * text piece by piece by appending to a builder that the caller owns.
 */
#include "core/json/JSON.h"

#include "core/json/JsonBinaryWriter.h"
#include "core/json/JsonNode.h"

namespace casino {

// Without a jsonDict a default JsonNode is written, whose kind is Null; binaryToJson gives none
// for such a root.
std::string JSON::toBinary(Format format, std::string_view extraInfoString) const
{
    return JsonBinaryWriter::jsonToBinary(jsonDict ? *jsonDict : JsonNode(), format, extraInfoString);
}

std::string JSON::ToString() const
{
    return jsonDict ? createJsonString("", *jsonDict) : "";
}

std::string JSON::createJsonString(std::string_view name, const JsonValue& value)
{
    std::string builder;
    buildJsonString(builder, name, value);
    return builder;
}

void JSON::buildJsonString(
    std::string& builder, std::string_view name, const JsonValue& value, bool doAddSpaceAfterColon)
{
    if (!name.empty())
        builder += JsonValue(name).text() + (doAddSpaceAfterColon ? ": " : ":");
    builder += value.text();
}

void JSON::buildJsonStringLine(
    std::string& builder, int indents, std::string_view name, const JsonValue& value, bool doAddComma)
{
    // append takes an unsigned count, so a negative indent would turn into a huge one; it counts
    // as zero instead.
    builder.append(indents > 0 ? indents : 0, '\t');
    buildJsonString(builder, name, value, true);
    builder += doAddComma ? ",\n" : "\n";
}

std::string JSON::sanitizeString(std::string_view input)
{
    std::string result;
    result.reserve(input.size());
    // Unsigned, so that the bytes of multi-byte UTF-8 characters, 0x80 and up, pass the test
    // against the space and are copied as they are instead of being escaped as control characters.
    for (const unsigned char character : input) {
        if (character == '\\' || character == '"')
            result += {'\\', static_cast<char>(character)};
        else if (character >= ' ')
            result += character;
        else if (character == '\n')
            result += "\\n";
        else if (character == '\r')
            result += "\\r";
        else if (character == '\t')
            result += "\\t";
        else
            result += formatText("\\u{0:x4}", character);
    }
    return result;
}

} // namespace casino
