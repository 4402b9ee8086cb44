#pragma once

#include "core/json/JSON.h"
#include "core/json/JsonNode.h"

namespace casino {

/// Reads the binary form of JSON into a value tree, trusting none of its counts, lengths or indexes.
class JsonBinaryReader {
public:
    /// Gives none when the root is not an object, and throws a Fault when the bytes are damaged.
    static Shared<JSON> binaryToJson(std::string_view bytes);

private:
    JsonBinaryReader(std::string_view bytes, JsonDocument& document);

    void readHeader();
    JsonNode binaryToJson_recurse();
    JsonNode readObject();
    JsonNode readArray();
    std::string_view readKey();
    JsonNode cached(JsonNode text);

    std::string_view readString();
    std::string_view readBytes(std::size_t count);
    uint32_t readByte();
    uint32_t readShort();
    uint32_t readInt();
    uint32_t readVli();

    JsonDocument& document;
    /// The bytes that are still to be read.
    std::string_view instream;
    JSON::Format format = JSON::Format::UTF8;
    List<std::string_view> keyStrings;
    List<JsonNode> valueStrings;
    uint32_t cacheIndex = 0;
};

} // namespace casino
