/*
 * Appends JSON to one string as the calls arrive, with a stack of open groups and two flags
 * carrying the state from call to call. A value goes through BeforeValue, which refuses it in an
 * object without a key and writes the comma still owed, and then AfterValue, which makes the next
 * item owe a comma. A key takes only the first step, so its value follows the colon directly.
 * Groups split the steps: opening runs BeforeValue and closing runs AfterValue.
 */
#include "sdk/json/JsonWriter.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "sdk/json/JsonParser.h"
#include "sdk/json/JsonValidator.h"
#include "sdk/util/Exception.h"

namespace sdk {

void JsonWriter::WriteNull()
{
    writeToken("null");
}

void JsonWriter::Write(bool value)
{
    writeToken(value ? "true" : "false");
}

void JsonWriter::Write(int64_t value)
{
    writeToken(std::to_string(value));
}

void JsonWriter::Write(float value)
{
    writeToken(readableNumber(platform::toText(value)));
}

void JsonWriter::Write(double value)
{
    writeToken(readableNumber(platform::toText(value)));
}

void JsonWriter::Write(std::string_view text)
{
    BeforeValue();
    WriteStringEscaped(text);
    AfterValue();
}

void JsonWriter::WriteSerialized(std::string_view json, bool validate)
{
    // The text may bring its own keys.
    objectKeyWritten = true;
    BeforeValue();
    if (validate)
        JsonValidator(*this, json).ValidateAndWriteString();
    else
        output += json;
    AfterValue();
}

void JsonWriter::ArrayBegin()
{
    BeginSequence(GroupType::Array);
}

void JsonWriter::ObjectBegin()
{
    BeginSequence(GroupType::Object);
    // The flag may still be set from the key that introduced this object, so it is cleared for the
    // first member.
    objectKeyWritten = false;
}

void JsonWriter::ArrayEnd()
{
    // Popping first leaves the stack at the outer depth, so closeGroup indents the bracket like
    // the line that opened the group.
    const std::optional<GroupType> group = popGroup();
    if (!group)
        throw InvalidOperationException("Attempted to end an array while not in an array.");
    if (group != GroupType::Array)
        throw InvalidOperationException("Attempted to end an array while inside an object.");
    EndSequence(*group);
}

void JsonWriter::ObjectEnd()
{
    const std::optional<GroupType> group = popGroup();
    if (!group)
        throw InvalidOperationException("Attempted to end an object while not in an object.");
    if (group != GroupType::Object)
        throw InvalidOperationException("Attempted to end an object while inside an array.");
    EndSequence(*group);
}

void JsonWriter::ObjectKey(std::string_view key)
{
    // Must come before BeforeValue, which would otherwise refuse the key itself.
    objectKeyWritten = true;
    BeforeValue();
    WriteStringEscaped(key);
    output += ':';
}

void JsonWriter::writeToken(std::string_view token)
{
    BeforeValue();
    output += token;
    AfterValue();
}

void JsonWriter::WriteStringEscaped(std::string_view text)
{
    // Both lists keep the same order: a tab has index 3 in each, so it comes out as a backslash
    // and a t.
    constexpr std::u32string_view special = U"\"\\\b\t\n\f\r";
    constexpr std::string_view escapes = "\"\\btnfr";

    output += '"';
    // nextCodePoint moves the position on, so the loop has no step of its own.
    for (size_t position = 0; position < text.size();) {
        const char32_t character = platform::nextCodePoint(text, position);
        const bool isControl = character < 0x20 || (character >= 0x7f && character <= 0x9f);
        if (const size_t index = special.find(character); index != special.npos)
            output += {'\\', escapes[index]};
        else if (isControl)
            output += platform::formatText("\\u{0:X4}", static_cast<int>(character));
        else
            platform::appendUtf8(output, character);
    }
    output += '"';
}

void JsonWriter::BeforeValue()
{
    if (!groups.empty() && groups.back() == GroupType::Object && !objectKeyWritten)
        throw InvalidOperationException("Attempted to write a value when an object key was expected.");
    if (comma) {
        output += ',';
        EmitNewline();
    }
    // Still false after a group opens, so its first item gets no comma.
    comma = false;
}

void JsonWriter::AfterValue()
{
    comma = true;
    objectKeyWritten = false;
}

void JsonWriter::BeginSequence(GroupType group)
{
    BeforeValue();
    openGroup(group);
}

void JsonWriter::EndSequence(GroupType group)
{
    closeGroup(group);
    AfterValue();
}

// The validator copies brackets that it has checked itself, and so opens and closes groups without the steps
// around a value.
void JsonWriter::openGroup(GroupType group)
{
    output += group == GroupType::Array ? '[' : '{';
    groups.push_back(group);
    EmitNewline();
}

void JsonWriter::closeGroup(GroupType group)
{
    EmitNewline();
    output += group == GroupType::Array ? ']' : '}';
}

std::optional<JsonWriter::GroupType> JsonWriter::popGroup()
{
    if (groups.empty())
        return std::nullopt;
    const GroupType group = groups.back();
    groups.pop_back();
    return group;
}

void JsonWriter::EmitNewline()
{
    if (!PrettyPrint)
        return;
    output += '\n';
    for (size_t level = 0; level < groups.size(); ++level)
        output += TabString;
}

} // namespace sdk
