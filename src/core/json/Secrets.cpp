/*
 * Hides the values of a few named fields by scanning the text instead of parsing it, so malformed
 * JSON is handled too. `maskSecrets` makes one pass for each name, and each pass works on the
 * result of the one before.
 */
#include "core/json/Secrets.h"

#include <algorithm>

namespace casino {

namespace {

constexpr std::string_view secretFields[] = {"access_key", "access_token", "auth_user_hash"};
constexpr std::string_view mask = "***";

/// Where the value that starts here ends: at its closing quote, or for a bare one at the next delimiter.
std::size_t endOfValue(std::string_view text, std::size_t start, bool isQuoted)
{
    if (!isQuoted)
        return std::min(text.find_first_of(",}]", start), text.size());
    std::size_t end = start;
    // A backslash takes the next character with it, so an escaped quote does not end the value.
    // That step can pass the end of the text, hence the limit below.
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end, text.size());
}

std::string maskField(std::string_view text, std::string_view name)
{
    const std::string quotedName = '"' + std::string(name) + '"';
    std::string result;
    for (std::size_t found; (found = text.find(quotedName)) != std::string_view::npos;) {
        const std::size_t nameEnd = found + quotedName.size();
        std::size_t start = std::min(text.find_first_not_of(" \t\r\n:", nameEnd), text.size());
        std::size_t end = start;
        // Without a colon the match is itself a value, not a field name, so nothing is masked and
        // the scan goes on after it.
        if (text.substr(nameEnd, start - nameEnd).find(':') != std::string_view::npos) {
            const bool isQuoted = text.substr(start).starts_with('"');
            start += isQuoted ? 1 : 0;
            end = endOfValue(text, start, isQuoted);
        }
        // The quotes stay: "access_key":"ab" becomes "access_key":"***". An empty value stays
        // empty.
        result.append(text.substr(0, start)).append(end > start ? mask : "");
        text.remove_prefix(end);
    }
    return result.append(text);
}

} // namespace

bool isSecretField(std::string_view name)
{
    return std::ranges::find(secretFields, name) != std::end(secretFields);
}

std::string maskSecrets(std::string_view jsonText)
{
    std::string text(jsonText);
    for (const std::string_view name : secretFields)
        text = maskField(text, name);
    return text;
}

} // namespace casino
