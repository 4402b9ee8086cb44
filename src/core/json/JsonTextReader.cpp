/*
 * Parses JSON text with simdjson's on-demand parser and copies the result into a JsonDocument. A
 * text that looks like one object goes to readWhole as it is; if simdjson rejects it, or it looks
 * different, only the stretch chosen by firstValue is read. readValue recurses through containers
 * strictly in text order, as the parser moves forward only, and leaves numbers and words to
 * readScalar.
 */
#include "core/json/JsonTextReader.h"

#include "core/json/JsonDocument.h"

#include <simdjson.h>

namespace casino {

namespace {

namespace ondemand = simdjson::ondemand;

bool take(std::string_view& text, char character)
{
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool takeDigits(std::string_view& text)
{
    const std::size_t sizeBefore = text.size();
    while (!text.empty() && text[0] >= '0' && text[0] <= '9')
        text.remove_prefix(1);
    return text.size() < sizeBefore;
}

/// A number that is not converted is not checked by the parser either.
bool isNumber(std::string_view text)
{
    // Takes the parts from the front of text in order: "-12.5e+3" passes, while "1.", ".5" and
    // "1e" fail for want of digits.
    take(text, '-');
    if (!takeDigits(text))
        return false;
    if (take(text, '.') && !takeDigits(text))
        return false;
    if (take(text, 'e') || take(text, 'E')) {
        if (!take(text, '+'))
            take(text, '-');
        return takeDigits(text) && text.empty();
    }
    return text.empty();
}

JsonNode readScalar(std::string_view token, JsonDocument& document)
{
    // The raw token can include the white space that follows it, which would fail both the number
    // and the word tests.
    while (!token.empty() && static_cast<unsigned char>(token.back()) <= ' ')
        token.remove_suffix(1);
    if (isNumber(token))
        return JsonDocument::textNode(document.keep(token));
    if (token == "true")
        return JsonNode::Kind::True;
    if (token == "false")
        return JsonNode::Kind::False;
    if (token == "null")
        return JsonNode::Kind::Null;
    throw Fault("The JSON has a malformed number or word");
}

JsonNode readValue(ondemand::value value, JsonDocument& document)
{
    switch (value.type()) {
    case ondemand::json_type::object: {
        const std::size_t mark = document.open();
        for (ondemand::field field : value.get_object()) {
            // The name is copied because simdjson's view points into memory of the parser, which
            // is gone once readWhole returns.
            const std::string_view name = document.keep(field.unescaped_key().value());
            document.push(name, readValue(field.value(), document));
        }
        return document.closeObject(mark);
    }
    case ondemand::json_type::array: {
        const std::size_t mark = document.open();
        for (ondemand::value item : value.get_array())
            document.push({}, readValue(item, document));
        return document.closeArray(mark);
    }
    case ondemand::json_type::string:
        return JsonDocument::textNode(document.keep(value.get_string().value()));
    default:
        return readScalar(value.raw_json_token(), document);
    }
}

/// Reads the text as the first item of an array, since the parser treats a scalar at the root differently.
Shared<JsonDocument> readWhole(std::string_view text)
{
    std::string padded;
    // Leaves room for the two brackets and the padding. simdjson may read into the padding, so
    // size is taken before it is added and marks the real end.
    padded.reserve(text.size() + 2 + simdjson::SIMDJSON_PADDING);
    padded.append("[").append(text).append("]");
    const std::size_t size = padded.size();
    padded.append(simdjson::SIMDJSON_PADDING, ' ');

    ondemand::parser parser;
    ondemand::document source = parser.iterate(padded.data(), size, padded.size());
    // Returns in the first pass, so later items are not read. An empty text becomes "[]", gives no
    // pass and ends in the Fault below.
    for (ondemand::value value : source.get_array()) {
        const Shared<JsonDocument> document = makeShared<JsonDocument>();
        document->root = readValue(value, *document);
        return document;
    }
    throw Fault("The JSON has no value");
}

/// Drops whatever follows the value, going by brackets and quotes alone. Throws when the brackets do not balance.
std::string_view firstValue(std::string_view text)
{
    // For {"a":"}"} x this gives {"a":"}"}, since brackets inside quotes are not counted. A lone
    // scalar leaves depth at 0 and comes back whole.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                i += text[i] == '\\' ? 1 : 0;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if ((character == '}' || character == ']') && --depth == 0) {
            return text.substr(0, i + 1);
        }
    }
    if (depth != 0)
        throw Fault("The JSON is cut short");
    return text;
}

} // namespace

Shared<JsonDocument> readJsonText(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    // Nearly every text is one object and nothing else, and needs no search for its end.
    if (text.starts_with('{') && text.ends_with('}')) {
        // Only simdjson's own errors lead to the second try, which starts with a new document. A
        // Fault, as for too deep a nesting, passes straight to the caller.
        try {
            return readWhole(text);
        } catch (const simdjson::simdjson_error&) {
            // The trouble may lie after the object.
        }
    }
    return readWhole(firstValue(text));
}

} // namespace casino
