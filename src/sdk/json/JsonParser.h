#pragma once

#include "sdk/json/JsonValue.h"

#include <iosfwd>

namespace sdk {

/// The lenient parser behind Json and JsonCoroutine, in which commas are optional.
class JsonParser {
public:
    /// What the end of the input means where a token is due.
    enum class EarlyEnd { GivesNoValue, Throws };

    JsonParser(std::streambuf& json, EarlyEnd earlyEnd);

    static JsonValue parse(std::string_view json, EarlyEnd earlyEnd);
    JsonValue ParseValue() { return parseValue(NextToken()); }

private:
    enum class Token {
        None,
        BraceOpen,
        BraceClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null,
    };

    JsonValue parseValue(Token token);
    JsonValue parseContainer(Token opener);
    JsonValue ParseObject();
    JsonValue ParseArray();
    JsonValue ParseNumber();
    std::optional<std::string> ParseString();
    char16_t parseCodeUnit();

    /// Closers, commas and words are consumed; the first character of any other token is left to be read.
    Token NextToken();
    std::string NextWord();
    void EatWhitespace();

    std::streambuf& json;
    EarlyEnd earlyEnd;
    int depth = 0;
};

/// A float's general text (as "4E-05") in a form that the parser reads back as the same float ("4.0E-05"): a number
/// with an exponent must have a point.
std::string readableNumber(std::string generalText);

} // namespace sdk
