/*
 * Checks serialized JSON in one pass and copies it into a JsonWriter as it goes, dropping the
 * blanks between tokens. copyToken picks a method by the first character, and that method checks
 * whether the token may stand there, using the last character copied and the writer's stack of
 * open groups. Both must therefore stay in step with the output. The first mistake throws through
 * fail().
 */
#include "sdk/json/JsonValidator.h"

#include "platform/base/Format.h"
#include "sdk/util/Exception.h"

namespace sdk {

namespace {

constexpr std::string_view whiteSpace = " \t\n\r";
constexpr std::string_view digits = "0123456789";

bool isOneOf(char character, std::string_view characters)
{
    return characters.find(character) != characters.npos;
}

} // namespace

// The whole text is passed after the items, so its placeholder number in each format equals the
// count of items before it.
template <typename... Items>
void JsonValidator::fail(std::string_view format, const Items&... items) const
{
    throw ArgumentException(platform::formatText(format, items..., json));
}

void JsonValidator::ValidateAndWriteString()
{
    while (!atEnd())
        copyToken();
    // The loop cannot catch this, since a comma is judged by what precedes it and here nothing
    // follows.
    if (previous == ',')
        fail("Ending comma in serialized JSON string.  String: {0}");
}

void JsonValidator::copyToken()
{
    const char first = current();
    // Blanks leave previous untouched, so the checks see through them: in [1 , 2] the comma still
    // follows a digit.
    if (isOneOf(first, whiteSpace))
        ++index;
    else if (first == '{' || first == '[')
        copyOpener(first == '{' ? GroupType::Object : GroupType::Array);
    else if (first == '}' || first == ']')
        copyCloser(first == '}' ? GroupType::Object : GroupType::Array);
    else if (first == '"')
        copyString();
    else if (first == ',')
        copyComma();
    else if (first == ':')
        copyColon();
    else if (first == '-' || isOneOf(first, digits))
        copyNumber();
    else if (isOneOf(first, "fnt"))
        copyLiteral();
    else
        fail("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}", first, index);
}

void JsonValidator::copyOpener(GroupType group)
{
    if (isAfterValue()) {
        fail(group == GroupType::Object ? "Unexpected object start in serialized JSON string at index {0}.  String: {1}"
                                        : "Unexpected array start in serialized JSON string at index {0}.  String: {1}",
            index);
    }
    writer.openGroup(group);
    // Unlike copy(), this only moves on and remembers the bracket; the output is left to the
    // writer's openGroup.
    previous = json[index++];
}

void JsonValidator::copyCloser(GroupType group)
{
    // The group is popped before the comparison, so the writer's stack has changed even when this
    // fails. An empty group passes because previous is then its opener, while [1,] and {"a":} are
    // rejected.
    if (writer.popGroup() != group || previous == ',' || previous == ':') {
        fail(group == GroupType::Object
                ? "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: {1}"
                : "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}",
            index);
    }
    writer.closeGroup(group);
    previous = json[index++];
}

void JsonValidator::copyComma()
{
    // Rejects a comma at the start of the text, after an opener and after another comma.
    if (!isAfterValue())
        fail("Unexpected comma in serialized JSON string at index {0}.  String: {1}", index);
    copy();
    writer.EmitNewline();
}

void JsonValidator::copyColon()
{
    // With no group open, a colon is allowed after a string, since the text may be bare members
    // such as "a":1.
    const bool isInArray = !writer.groups.empty() && writer.groups.back() == GroupType::Array;
    if (previous != '"' || isInArray)
        fail("Unexpected colon not after a string zezadeveri for an object key at index {0}.  String: {1}", index);
    copy();
}

void JsonValidator::copyNumber()
{
    if (isAfterValue())
        fail("Unexpected number start {0} in serialized json string at index {1}.  String: {2}", current(), index);

    bool hasDecimal = false;
    bool hasExponent = false;
    // The first copy takes the minus sign or digit that led here. In 1.5e-3 the point and the e
    // each set their flag, and the minus passes because previous is then e. The character that
    // ends the number is left for copyToken.
    for (copy(); !atEnd() && !isOneOf(current(), " \t\n\r,]}"); copy()) {
        const char character = current();
        if (character == '+' || character == '-') {
            if (!isOneOf(previous, "eE")) {
                fail("Serialized json string has {0} not at beginning or immediately after exponent at index {1}.  "
                     "String: {2}",
                    character, index);
            }
        } else if (character == '.') {
            if (hasDecimal || hasExponent)
                fail("Serialized json string has an unexpected decimal at index {0}.  String: {1}", index);
            hasDecimal = true;
        } else if (isOneOf(character, "eE")) {
            if (hasExponent)
                fail("Serialized JSON string has a number with multiple exponents at index {0}.  String: {1}", index);
            hasExponent = true;
        } else if (!isOneOf(character, digits)) {
            fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}", character, index);
        }
    }
}

void JsonValidator::copyString()
{
    if (isAfterValue())
        fail("Unexpected string start in serialized json string at index {0}.  String: {1}", index);

    copy();
    while (!atEnd()) {
        // Without the unsigned cast, bytes of UTF-8 characters would be negative where char is
        // signed, and be rejected as control characters.
        const int code = static_cast<unsigned char>(current());
        if (code < ' ')
            fail("Unescaped control character {0} found in JSON string at index {1}.  String: {2}", code, index);
        copy();
        // An escaped quote never gets here, because copyEscape has already taken the character
        // after the backslash.
        if (code == '"')
            return;
        if (code == '\\' && !atEnd())
            copyEscape();
    }
    fail("String unterminated in serialized JSON string.  String: {0}");
}

void JsonValidator::copyEscape()
{
    constexpr size_t hexDigitCount = 4;
    if (current() == 'u') {
        // The string's closing quote must still follow the digits.
        if (index + hexDigitCount + 1 >= json.size()) {
            fail("Unexpected end of string where hex digit is expected in serialized JSON string at index {0}.  "
                 "String: {1}",
                index);
        }
        const size_t stop = json.find_first_not_of("0123456789ABCDEFabcdef", index + 1);
        if (stop <= index + hexDigitCount) {
            fail("Unexpected character {0} where hex digit expected in serialized JSON string at index {1}.  "
                 "String: {2}",
                json[stop], stop);
        }
    } else if (!isOneOf(current(), "\"\\/bfnrt")) {
        fail("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}", current(), index - 1);
    }
    copy();
}

void JsonValidator::copyLiteral()
{
    for (const std::string_view literal : {"false", "null", "true"}) {
        if (json.substr(index).starts_with(literal)) {
            writer.output += literal;
            // The last letter stands for the whole literal, so that isAfterValue() accepts a comma
            // or rejects a new value after it.
            previous = literal.back();
            index += literal.size();
            return;
        }
    }
    fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", index);
}

// Judges by the last character copied. The initial blank, an opener, a comma and a colon all give
// false, which is where a value may start.
bool JsonValidator::isAfterValue() const
{
    // The letters end true, false and null.
    return isOneOf(previous, "\"}]el") || isOneOf(previous, digits);
}

// Advances the index, previous and the output together; the position checks depend on previous
// being the last character taken.
void JsonValidator::copy()
{
    previous = json[index++];
    writer.output += previous;
}

} // namespace sdk
