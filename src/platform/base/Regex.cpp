/*
 * Wraps std::regex: the constructor compiles the pattern once, and copies of a Regex share the
 * result. The matching calls pass their text through a size check that also makes a std::string of
 * it. Matches are then copied out of that string, so a RegexMatch stays valid after it is gone.
 */
#include "platform/base/Regex.h"

#include <regex>

namespace platform {

namespace {

std::string checked(std::string_view text)
{
    if (text.size() > Regex::maxTextSize)
        throw Fault("The text is too long for a regular expression");
    return std::string(text);
}

// A group that took no part in the match becomes an empty string, so group numbers stay in step
// with the pattern.
RegexMatch matchOf(const std::smatch& found)
{
    return {static_cast<int>(found.position()), List<std::string>(found.begin(), found.end())};
}

} // namespace

struct Regex::Compiled {
    std::regex expression;
};

Regex::Regex(std::string_view pattern, Case letterCase)
{
    const auto flags = letterCase == Case::Ignore ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
    try {
        compiled = std::make_shared<Compiled>(std::regex(checked(pattern), flags));
    } catch (const std::regex_error& error) {
        throw Fault("Bad regular expression " + std::string(pattern) + ": " + error.what());
    }
}

bool Regex::isMatch(std::string_view text) const
{
    return match(text).has_value();
}

std::optional<RegexMatch> Regex::match(std::string_view text) const
{
    // The match results hold iterators into this string, so it must live until matchOf has copied
    // them.
    const std::string subject = checked(text);
    std::smatch found;
    if (!std::regex_search(subject, found, compiled->expression))
        return std::nullopt;
    return matchOf(found);
}

List<RegexMatch> Regex::matches(std::string_view text) const
{
    const std::string subject = checked(text);
    List<RegexMatch> result;
    for (std::sregex_iterator found(subject.begin(), subject.end(), compiled->expression), end; found != end; ++found)
        result.push_back(matchOf(*found));
    return result;
}

std::string Regex::replace(std::string_view text, std::string_view replacement) const
{
    // In the replacement "$&" is the whole match, and a literal dollar is written "$$".
    return std::regex_replace(checked(text), compiled->expression, std::string(replacement));
}

List<std::string> Regex::split(std::string_view text) const
{
    List<std::string> parts;
    std::size_t start = 0;
    // For "a,b" split at ",", the match at 1 gives "a" and moves the start to 2, which leaves "b"
    // for the end. A match at either end of the text gives an empty part.
    for (const RegexMatch& found : matches(text)) {
        parts.emplace_back(text.substr(start, found.position - start));
        start = found.position + found.text().size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string Regex::escape(std::string_view text)
{
    // A hyphen is not among these, so the result belongs outside square brackets.
    constexpr std::string_view special = R"(\^$.|?*+()[]{})";
    std::string pattern;
    for (const char character : text) {
        if (special.find(character) != std::string_view::npos)
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

} // namespace platform
