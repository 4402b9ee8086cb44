/*
 * Walks the tree depth first and appends a token for each value, writing a name or string in full
 * the first time and as an index afterwards. Names are numbered in keyTable; strings have a
 * lasting index in valueTable and, while they sit in a ring of 256 slots, a one-byte slot number
 * as well. Both tables are keyed by views of the tree's own texts, so the tree must stay alive and
 * unchanged until writing ends. The header needs the final table sizes and is therefore filled in
 * last.
 */
#include "core/json/JsonBinaryWriter.h"

#include "core/json/JsonNode.h"
#include "platform/base/Strings.h"

#include <utility>

namespace casino {

using namespace jsonBinary;

namespace {

// Three 32-bit numbers: the format, the count of names and the count of strings.
constexpr int headerSize = 12;
constexpr int byteRange = 0x100;
constexpr int shortRange = 0x10000;

// Low byte first, unlike the numbers of emitShort and emitInt, which go high byte first.
std::string toUtf16LittleEndian(std::string_view text)
{
    std::string bytes;
    for (const char16_t unit : toUtf16(text))
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

} // namespace

std::string JsonBinaryWriter::jsonToBinary(const JsonNode& obj, JSON::Format format, std::string_view extraInfoString)
{
    JsonBinaryWriter writer(format);
    writer.writeHeaderPlaceholder();
    writer.jsonToBinary_recurse(obj);
    // Bypasses emitValueString, so this text enters no table and is not in the header's count.
    writer.emitString(extraInfoString);
    writer.updateHeader();
    return std::move(writer.outstream);
}

JsonBinaryWriter::JsonBinaryWriter(JSON::Format format)
    : format(format)
{
}

void JsonBinaryWriter::writeHeaderPlaceholder()
{
    outstream.assign(headerSize, '\0');
}

void JsonBinaryWriter::updateHeader()
{
    // The emit methods can only append, so the body is set aside, the header is written to the
    // emptied stream, and the body follows from byte 12 on.
    const std::string withPlaceholder = std::exchange(outstream, {});
    emitInt(static_cast<int>(format));
    emitInt(keyTable.count());
    emitInt(valueTable.count());
    outstream.append(withPlaceholder, headerSize);
}

void JsonBinaryWriter::jsonToBinary_recurse(const JsonNode& node)
{
    switch (node.kind()) {
    case JsonNode::Kind::Null:
        return emitToken(TokenType::Null);
    case JsonNode::Kind::False:
        return emitToken(TokenType::False);
    case JsonNode::Kind::True:
        return emitToken(TokenType::True);
    case JsonNode::Kind::Text:
        return emitValueString(node.text());
    case JsonNode::Kind::Array:
        emitToken(TokenType::Array);
        emitVli(node.items().size());
        for (const JsonNode& item : node.items())
            jsonToBinary_recurse(item);
        return;
    case JsonNode::Kind::Object:
        emitToken(TokenType::Obj);
        emitVli(node.members().size());
        for (const auto& [name, value] : node.members()) {
            emitKey(name);
            jsonToBinary_recurse(value);
        }
        return;
    }
    throw Fault(formatText("jsonToBinary_recurse() - unexpected obj type: {0}", node.kind()));
}

void JsonBinaryWriter::emitKey(std::string_view name)
{
    // Indexes follow first appearance, from 0. Index 700 becomes KeyStringByteIndexMinus512 with
    // byte 188, and index 900 of 1000 names becomes KeyStringByteIndexFromEnd with byte 99. For a
    // new name index is -1 and fromEnd goes unused.
    const int index = keyTable.valueOr(name, -1);
    const int fromEnd = keyTable.count() - 1 - index;
    if (index < 0) {
        emitString(name);
        keyTable.set(name, keyTable.count());
    } else if (index < byteRange) {
        emitToken(TokenType::KeyStringByteIndex, index);
    } else if (index < 2 * byteRange) {
        emitToken(TokenType::KeyStringByteIndexMinus256, index - byteRange);
    } else if (index < 3 * byteRange) {
        emitToken(TokenType::KeyStringByteIndexMinus512, index - 2 * byteRange);
    } else if (fromEnd < byteRange) {
        emitToken(TokenType::KeyStringByteIndexFromEnd, fromEnd);
    } else if (index < shortRange) {
        emitToken(TokenType::KeyStringShortIndex);
        emitShort(index);
    } else {
        emitToken(TokenType::KeyStringIntIndex);
        emitInt(index);
    }
}

// A text still in the ring takes two bytes and leaves the ring alone. A new text goes out in full,
// an evicted one by its table index, and both then enter the ring. The 257th distinct string thus
// takes slot 0 from the first, which is next written as short index 256.
void JsonBinaryWriter::emitValueString(std::string_view text)
{
    ValueEntry* entry = valueTable.find(text);
    if (entry && entry->indexIfCached >= 0) {
        emitToken(TokenType::ValueStringByteIndex, entry->indexIfCached);
        return;
    }

    if (!entry) {
        emitString(text);
        entry = &valueTable.set(text, {CACHE_SIZE + valueTable.count()});
    } else if (entry->indexInStringTable < shortRange) {
        emitToken(TokenType::ValueStringShortIndex);
        emitShort(entry->indexInStringTable);
    } else {
        emitToken(TokenType::ValueStringIntIndex);
        emitInt(entry->indexInStringTable);
    }
    updateValueStringCache(*entry);
}

void JsonBinaryWriter::updateValueStringCache(ValueEntry& entry)
{
    // The evicted entry must forget its slot, or its text would later be written as whatever the
    // slot holds by then. The ring keeps pointers into valueTable, so entries must keep their
    // addresses as the table grows.
    if (ValueEntry* evicted = std::exchange(valueStringCache[cacheIndex], &entry))
        evicted->indexIfCached = -1;
    entry.indexIfCached = cacheIndex;
    cacheIndex = (cacheIndex + 1) % CACHE_SIZE;
}

void JsonBinaryWriter::emitString(std::string_view text)
{
    if (format == JSON::Format::UTF8 && !isValidUtf8(text))
        throw Fault("A text cannot be encoded as UTF-8");
    const std::string bytes = format == JSON::Format::UTF8 ? std::string(text) : toUtf16LittleEndian(text);
    emitToken(TokenType::String);
    emitVli(bytes.size());
    outstream += bytes;
}

void JsonBinaryWriter::emitToken(TokenType token)
{
    emitByte(static_cast<uint8_t>(token));
}

void JsonBinaryWriter::emitToken(TokenType token, int operand)
{
    emitToken(token);
    emitByte(operand);
}

void JsonBinaryWriter::emitByte(uint32_t value)
{
    outstream += static_cast<char>(value);
}

void JsonBinaryWriter::emitShort(uint32_t value)
{
    emitByte(value >> 8);
    emitByte(value);
}

void JsonBinaryWriter::emitInt(uint32_t value)
{
    emitShort(value >> 16);
    emitShort(value);
}

void JsonBinaryWriter::emitVli(std::size_t value)
{
    // 254 and 255 are markers, so a count of 254 itself takes three bytes: 254, 0, 254.
    if (value < shortFollows) {
        emitByte(value);
    } else if (value < shortRange) {
        emitByte(shortFollows);
        emitShort(value);
    } else {
        emitByte(intFollows);
        emitInt(value);
    }
}

} // namespace casino
