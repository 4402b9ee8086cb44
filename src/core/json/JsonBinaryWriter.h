#pragma once

#include "core/json/JSON.h"
#include "core/json/JsonBinaryFormat.h"

#include <array>

namespace casino {

/// Writes a value tree in the binary form, in which each distinct name and string is stored once.
class JsonBinaryWriter {
public:
    /// Throws a Fault when a text is not valid UTF-8 and the format is UTF8.
    static std::string jsonToBinary(const JsonNode& obj, JSON::Format format, std::string_view extraInfoString);

private:
    using TokenType = jsonBinary::TokenType;

    struct ValueEntry {
        int indexInStringTable = 0;
        int indexIfCached = -1;
    };

    explicit JsonBinaryWriter(JSON::Format format);

    void writeHeaderPlaceholder();
    void updateHeader();
    void jsonToBinary_recurse(const JsonNode& node);
    void emitKey(std::string_view name);
    void emitValueString(std::string_view text);
    void updateValueStringCache(ValueEntry& entry);

    void emitString(std::string_view text);
    void emitToken(TokenType token);
    void emitToken(TokenType token, int operand);
    void emitByte(uint32_t value);
    void emitShort(uint32_t value);
    void emitInt(uint32_t value);
    void emitVli(std::size_t value);

    JSON::Format format;
    std::string outstream;
    OrderedMap<std::string_view, int> keyTable;
    OrderedMap<std::string_view, ValueEntry> valueTable;
    std::array<ValueEntry*, jsonBinary::CACHE_SIZE> valueStringCache{};
    int cacheIndex = 0;
};

} // namespace casino
