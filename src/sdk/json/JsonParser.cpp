#include "sdk/json/JsonParser.h"

#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

#include <charconv>
#include <sstream>

namespace sdk {

namespace {

constexpr int endOfInput = std::char_traits<char>::eof();
constexpr std::string_view whiteSpace = " \t\n\r";
constexpr std::string_view wordBreaks = " \t\n\r{}[],:\"";

// Parsing recurses, so a reply must not decide how deep the stack goes.
constexpr int maxDepth = 512;

bool isOneOf(int character, std::string_view characters)
{
    return character != endOfInput && characters.find(static_cast<char>(character)) != characters.npos;
}

// An unknown escape gives an empty piece, so \q vanishes from the text. The two strings match by
// position: n and the newline both stand at index 5.
std::string_view unescaped(int character)
{
    constexpr std::string_view escapes = "\"\\/bfnrt";
    constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
    const size_t index = escapes.find(static_cast<char>(character));
    return index == escapes.npos ? "" : meanings.substr(index, 1);
}

template <typename Number>
Number parseWord(const std::string& word)
{
    Number number{};
    const char* end = word.data() + word.size();
    // from_chars stops at the first character it cannot use, so 12abc is caught by comparing stop
    // with end. For int64_t that also rejects 1E5, which has no point.
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error == std::errc::result_out_of_range)
        throw OverflowException("The JSON number is out of range: " + word);
    if (error != std::errc() || stop != end)
        throw FormatException("The JSON number is malformed: " + word);
    return number;
}

} // namespace

std::string readableNumber(std::string generalText)
{
    const size_t exponent = generalText.find('E');
    // Text without an exponent or with a point already, such as 1.5E-07, is returned unchanged.
    if (exponent != generalText.npos && generalText.find('.') == generalText.npos)
        generalText.insert(exponent, ".0");
    return generalText;
}

JsonParser::JsonParser(std::streambuf& json, EarlyEnd earlyEnd)
    : json(json)
    , earlyEnd(earlyEnd)
{
}

JsonValue JsonParser::parse(std::string_view json, EarlyEnd earlyEnd)
{
    std::stringbuf buffer(std::string(json), std::ios::in);
    return JsonParser(buffer, earlyEnd).ParseValue();
}

JsonValue JsonParser::parseValue(Token token)
{
    switch (token) {
    case Token::BraceOpen:
    case Token::SquaredOpen:
        return parseContainer(token);
    case Token::String:
        return ParseString();
    case Token::Number:
        return ParseNumber();
    case Token::True:
        return true;
    case Token::False:
        return false;
    // Null lands here, and so does each token that cannot start a value, such as a closer or an
    // unknown word.
    default:
        return nullptr;
    }
}

JsonValue JsonParser::parseContainer(Token opener)
{
    if (++depth > maxDepth)
        throw FormatException("The JSON text is nested too deeply.");
    // NextToken only looked at the opening bracket; it is removed here so that the reader starts
    // at the first member or element.
    json.sbumpc();
    JsonValue container = opener == Token::BraceOpen ? ParseObject() : ParseArray();
    --depth;
    return container;
}

JsonValue JsonParser::ParseObject()
{
    JsonObject object;
    for (Token token = NextToken(); token != Token::BraceClose; token = NextToken()) {
        if (token == Token::None)
            return nullptr;
        // Skipping commas wherever a key could start makes them optional, and repeated or trailing
        // ones harmless: {"a":1,,"b":2,} has two members.
        if (token == Token::Comma)
            continue;

        const std::optional<std::string> key = ParseString();
        // NextToken leaves the colon in the buffer, so it is taken separately before the value is
        // read.
        if (!key || NextToken() != Token::Colon)
            return nullptr;
        json.sbumpc();
        object.set(*key, ParseValue());
    }
    return object;
}

JsonValue JsonParser::ParseArray()
{
    JsonList list;
    for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
        // Nothing here would consume a colon.
        if (token == Token::None || token == Token::Colon)
            return nullptr;
        if (token == Token::BraceClose)
            list.push_back(ParseValue());
        else if (token != Token::Comma)
            list.push_back(parseValue(token));
    }
    return list;
}

JsonValue JsonParser::ParseNumber()
{
    const std::string word = NextWord();
    // The point alone decides the type: 1 is an int64_t and 1.0 a double.
    if (word.find('.') == word.npos)
        return parseWord<int64_t>(word);
    return parseWord<double>(word);
}

std::optional<std::string> JsonParser::ParseString()
{
    // A run of \u escapes is converted as a whole, so that surrogate pairs come out as one character.
    std::string text;
    std::u16string codeUnits;
    const auto append = [&](std::string_view piece) {
        if (!codeUnits.empty())
            text += platform::toUtf8(codeUnits);
        codeUnits.clear();
        text += piece;
    };

    json.sbumpc();
    for (int character = json.sbumpc(); character != '"'; character = json.sbumpc()) {
        // A string cut short gives none whatever earlyEnd says; that setting matters only in
        // NextToken.
        if (character == endOfInput)
            return std::nullopt;

        const char plain = static_cast<char>(character);
        if (plain != '\\')
            append({&plain, 1});
        else if (const int escape = json.sbumpc(); escape == 'u')
            codeUnits += parseCodeUnit();
        else
            append(unescaped(escape));
    }
    // Flushes escapes that stand at the very end of the string, which no later piece would write
    // out.
    append("");
    // Bytes that are not UTF-8 read as the replacement character, as the writer would write them: kept raw, two
    // keys that differ only there would be written as one.
    if (!platform::isValidUtf8(text))
        return platform::toUtf8(platform::toUtf32(text));
    return text;
}

char16_t JsonParser::parseCodeUnit()
{
    constexpr int digitCount = 4;
    char digits[digitCount];
    uint16_t unit = 0;
    const bool isComplete = json.sgetn(digits, digitCount) == digitCount;
    // Comparing the end pointer catches a partial match: 12G4 stops after two digits. Four
    // hexadecimal digits cannot exceed 0xFFFF, so overflow needs no test.
    if (!isComplete || std::from_chars(digits, digits + digitCount, unit, 16).ptr != digits + digitCount)
        throw FormatException("A \\u escape in the JSON text lacks its four hexadecimal digits.");
    return unit;
}

JsonParser::Token JsonParser::NextToken()
{
    EatWhitespace();
    const int next = json.sgetc();
    switch (next) {
    case endOfInput:
        if (earlyEnd == EarlyEnd::Throws)
            throw FormatException("The JSON text ends too early.");
        return Token::None;
    case '{':
        return Token::BraceOpen;
    case '[':
        return Token::SquaredOpen;
    case '"':
        return Token::String;
    case ':':
        return Token::Colon;
    case '}':
        json.sbumpc();
        return Token::BraceClose;
    case ']':
        json.sbumpc();
        return Token::SquaredClose;
    case ',':
        json.sbumpc();
        return Token::Comma;
    }
    // The digit or minus sign is only looked at, because ParseNumber needs the whole word.
    if (isOneOf(next, "-0123456789"))
        return Token::Number;

    // Structural characters and blanks were dealt with above, so the word has at least one
    // character and is consumed even when unknown.
    const std::string word = NextWord();
    if (word == "true")
        return Token::True;
    if (word == "false")
        return Token::False;
    return word == "null" ? Token::Null : Token::None;
}

// Stops before a blank or structural character and leaves it unread: from 12] it takes 12, and the
// bracket still closes the list.
std::string JsonParser::NextWord()
{
    std::string word;
    while (json.sgetc() != endOfInput && !isOneOf(json.sgetc(), wordBreaks))
        word += static_cast<char>(json.sbumpc());
    return word;
}

void JsonParser::EatWhitespace()
{
    while (isOneOf(json.sgetc(), whiteSpace))
        json.sbumpc();
}

} // namespace sdk
