/*
 * Writes a document as bytes by walking it depth first. Each value is a token byte, followed by a
 * count and its contents where it has any. A zeroed header goes in front, and an empty string
 * closes the output.
 */
#include "standin/protocol/BinaryJson.h"

namespace standin {

namespace {

// These numbers are written out as they are, 1 to 6, so reordering the names would change the
// format.
enum Token : char { String = 1, True, False, Object, Array, Null };

/// The UTF-8 format and two size hints, all zero.
constexpr size_t headerBytes = 12;
constexpr size_t shortCountMark = 254;
constexpr size_t longCountMark = 255;

void writeCount(std::string& out, size_t count)
{
    int byteCount = 1;
    // Counts below 254 take one byte. Larger ones follow a mark, high byte first: 300 becomes 254,
    // 1, 44, and 65,536 becomes 255, 0, 1, 0, 0.
    if (count >= shortCountMark) {
        byteCount = count <= 0xffff ? 2 : 4;
        out += static_cast<char>(byteCount == 2 ? shortCountMark : longCountMark);
    }
    while (byteCount-- > 0)
        out += static_cast<char>(count >> (8 * byteCount));
}

void writeString(std::string& out, const std::string& text)
{
    out += String;
    writeCount(out, text.size());
    out += text;
}

void writeValue(std::string& out, const DataNode& node)
{
    if (node.isNull()) {
        out += Null;
    } else if (node.isBool()) {
        out += node.asBool() ? True : False;
    } else if (node.isArray() || node.isObject()) {
        out += node.isArray() ? Array : Object;
        writeCount(out, node.size());
        for (const DataNode& item : node.items())
            writeValue(out, item);
        for (const auto& [key, value] : node.members()) {
            writeString(out, key);
            writeValue(out, value);
        }
    } else {
        // Numbers have no token of their own and go out as strings, 25 as the text "25".
        writeString(out, node.isString() ? node.asString() : node.toText());
    }
}

} // namespace

std::string toBinaryJson(const DataNode& document)
{
    std::string out(headerBytes, '\0');
    writeValue(out, document);
    writeString(out, "");
    return out;
}

} // namespace standin
