/*
 * Decodes the binary form in one forward pass over instream: the header, then the root value,
 * whose containers recurse through binaryToJson_recurse. Names and strings met in full are
 * appended to keyStrings and valueStrings, and later tokens name them by index, so values must be
 * read in exactly the order in which JsonBinaryWriter emitted them. Texts are copied into the
 * JsonDocument, so the tree does not point into the input bytes. Reading stops after the root,
 * which leaves the writer's extra info string unread.
 */
#include "core/json/JsonBinaryReader.h"

#include "core/json/JsonBinaryFormat.h"
#include "core/json/JsonDocument.h"
#include "platform/base/Strings.h"

namespace casino {

using namespace jsonBinary;

namespace {

// The casts to uint8_t keep a byte such as 0xE9 from being sign-extended: E9 00 must give 0x00E9,
// not 0xFFE9. An odd last byte becomes one replacement character.
std::string fromUtf16LittleEndian(std::string_view bytes)
{
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2))
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
    if (!bytes.empty())
        units += u'\uFFFD';
    return toUtf8(units);
}

} // namespace

Shared<JSON> JsonBinaryReader::binaryToJson(std::string_view bytes)
{
    const Shared<JsonDocument> document = makeShared<JsonDocument>();
    JsonBinaryReader reader(bytes, *document);
    reader.readHeader();
    document->root = reader.binaryToJson_recurse();
    return document->root.isObject() ? makeShared<JSON>(document, &document->root) : nullptr;
}

// valueStrings starts with 256 Null nodes as the ring, so the first string read in full lands at
// index 256, which is how the writer numbers it.
JsonBinaryReader::JsonBinaryReader(std::string_view bytes, JsonDocument& document)
    : document(document)
    , instream(bytes)
    , valueStrings(CACHE_SIZE)
{
}

void JsonBinaryReader::readHeader()
{
    format = readInt() == 0 ? JSON::Format::UTF8 : JSON::Format::UNICODE;

    // The counts of names and of strings are only hints, and a damaged one must not size an allocation.
    readInt();
    readInt();
}

JsonNode JsonBinaryReader::binaryToJson_recurse()
{
    switch (const auto token = static_cast<TokenType>(readByte())) {
    case TokenType::String:
        return cached(valueStrings.emplace_back(JsonDocument::textNode(readString())));
    case TokenType::True:
        return JsonNode::Kind::True;
    case TokenType::False:
        return JsonNode::Kind::False;
    case TokenType::Null:
        return JsonNode::Kind::Null;
    case TokenType::Obj:
        return readObject();
    case TokenType::Array:
        return readArray();
    case TokenType::ValueStringByteIndex:
        return valueStrings[readByte()];
    case TokenType::ValueStringShortIndex:
        return cached(valueStrings[readShort()]);
    case TokenType::ValueStringIntIndex:
        return cached(valueStrings[readInt()]);
    default:
        throw Fault("binaryToJson_recurse() - unexpected token: " + enumName(token));
    }
}

JsonNode JsonBinaryReader::readObject()
{
    const std::size_t mark = document.open();
    for (uint32_t left = readVli(); left > 0; --left) {
        // The name is read in a statement of its own because C++ leaves the order of arguments
        // open, and a nested object read first would add its own names to keyStrings too early.
        const std::string_view name = readKey();
        document.push(name, binaryToJson_recurse());
    }
    return document.closeObject(mark);
}

JsonNode JsonBinaryReader::readArray()
{
    const std::size_t mark = document.open();
    // A count larger than the data ends in the Fault of readBytes, since each value takes at least
    // one byte.
    for (uint32_t left = readVli(); left > 0; --left)
        document.push({}, binaryToJson_recurse());
    return document.closeArray(mark);
}

std::string_view JsonBinaryReader::readKey()
{
    switch (const auto token = static_cast<TokenType>(readByte())) {
    case TokenType::String:
        return keyStrings.emplace_back(readString());
    case TokenType::KeyStringByteIndex:
        return keyStrings[readByte()];
    case TokenType::KeyStringByteIndexMinus256:
        return keyStrings[readByte() + 256];
    case TokenType::KeyStringByteIndexMinus512:
        return keyStrings[readByte() + 512];
    case TokenType::KeyStringByteIndexFromEnd:
        // Counts back from the newest name: with 1000 names, byte 3 gives index 996.
        return keyStrings[keyStrings.count() - 1 - static_cast<int>(readByte())];
    case TokenType::KeyStringShortIndex:
        return keyStrings[readShort()];
    case TokenType::KeyStringIntIndex:
        return keyStrings[readInt()];
    default:
        throw Fault("binaryToJson_recurse() - unexpected keytoken: " + enumName(token));
    }
}

// Copies text into the next ring slot, overwriting the oldest entry.
// JsonBinaryWriter::updateValueStringCache advances in step, and a ValueStringByteIndex moves the
// ring on neither side, so both agree on what a slot holds.
JsonNode JsonBinaryReader::cached(JsonNode text)
{
    return valueStrings[cacheIndex++ % CACHE_SIZE] = text;
}

std::string_view JsonBinaryReader::readString()
{
    const std::string_view bytes = readBytes(readVli());
    if (format == JSON::Format::UNICODE)
        return document.keep(fromUtf16LittleEndian(bytes));
    if (!isValidUtf8(bytes))
        throw Fault("The binary JSON holds a text that is not valid UTF-8");
    return document.keep(bytes);
}

std::string_view JsonBinaryReader::readBytes(std::size_t count)
{
    if (count > instream.size())
        throw Fault("The binary JSON is cut short");
    const std::string_view bytes(instream.data(), count);
    instream.remove_prefix(count);
    return bytes;
}

uint32_t JsonBinaryReader::readByte()
{
    return static_cast<uint8_t>(readBytes(1)[0]);
}

uint32_t JsonBinaryReader::readShort()
{
    // The high byte comes first: 1, 44 is 300. The separate statement matters, as the operands of
    // | may be evaluated in either order.
    const uint32_t high = readByte();
    return high << 8 | readByte();
}

uint32_t JsonBinaryReader::readInt()
{
    const uint32_t high = readShort();
    return high << 16 | readShort();
}

uint32_t JsonBinaryReader::readVli()
{
    const uint32_t first = readByte();
    if (first == shortFollows)
        return readShort();
    return first == intFollows ? readInt() : first;
}

} // namespace casino
