#include "platform/base/Strings.h"

#include <algorithm>
#include <map>
#include <set>

namespace platform {

namespace {

constexpr std::size_t none = std::string_view::npos;

template <typename FindSeparator>
List<std::string> splitWhere(std::string_view text, std::size_t separatorSize, EmptyParts empty, FindSeparator find)
{
    List<std::string> parts;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == none)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

std::string padding(std::string_view text, int width, char filler)
{
    return std::string(std::max(0, width - utf16Length(text)), filler);
}

int positionOrMinusOne(std::size_t position)
{
    return position == none ? -1 : static_cast<int>(position);
}

} // namespace

List<std::string> split(std::string_view text, char separator, EmptyParts empty)
{
    return split(text, std::string_view(&separator, 1), empty);
}

List<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty)
{
    return splitWhere(text, separator.size(), empty,
        [separator](std::string_view rest) { return separator.empty() ? none : rest.find(separator); });
}

List<std::string> splitAny(std::string_view text, std::string_view separators, EmptyParts empty)
{
    return splitWhere(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string trim(std::string_view text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return trimEnd(text, characters);
}

std::string trimStart(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string trimEnd(std::string_view text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    return last == none ? std::string() : std::string(text.substr(0, last + 1));
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(whiteSpaceCharacters) == none;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return join(split(text, from), to);
}

std::string padLeft(std::string_view text, int width, char filler)
{
    return padding(text, width, filler).append(text);
}

std::string padRight(std::string_view text, int width, char filler)
{
    return std::string(text) + padding(text, width, filler);
}

std::string substring(std::string_view text, int start)
{
    return substring(text, start, static_cast<int>(text.size()) - start);
}

std::string substring(std::string_view text, int start, int length)
{
    const auto size = static_cast<long long>(text.size());
    if (start < 0 || start > size)
        throwIndexFault(start, size);
    if (length < 0 || length > size - start)
        throwIndexFault(static_cast<long long>(start) + length, size);
    return std::string(text.substr(start, length));
}

std::string wordsOfName(std::string_view name)
{
    // Runs of words that a person joins, or writes as a name: "two finger glove" is a "two-finger glove".
    static const struct {
        List<std::string> run;
        std::string_view written;
    } joined[] = {
        {{"jack", "o", "lantern"}, "jack-o'-lantern"},
        {{"two", "finger"}, "two-finger"},
        {{"four", "leaf"}, "four-leaf"},
        {{"eight", "point"}, "eight-point"},
        {{"hot", "air"}, "hot-air"},
        {{"long", "neck"}, "long-neck"},
        {{"flip", "flop"}, "flip-flop"},
        {{"mount", "fuji"}, "Mount Fuji"},
        {{"jolly", "roger"}, "Jolly Roger"},
    };
    // Words that a file's name writes as no person does: an abbreviation that has a vowel, words run together.
    static const std::map<std::string, std::string, std::less<>> written = {
        {"suv", "SUV"}, {"xray", "X-ray"}, {"yoyo", "yo-yo"}, {"flipflops", "flip-flops"}};
    // The names of places, peoples and figures of legend, which a file's name writes in lower case.
    static const std::set<std::string, std::less<>> properNames = {"athena", "bengal", "colombina", "dutch", "edison",
        "ferris", "horus", "jersey", "medusa", "murano", "spanish", "vespa", "zeus"};
    // Whose a thing is, where the file's name leaves out the apostrophe: "captains hook" is the "captain's hook".
    static const std::map<std::string, std::string, std::less<>> owners = {
        {"captains", "captain's"},
        {"cupid", "cupid's"},
        {"giants", "giant's"},
        {"miners", "miner's"},
    };

    const List<std::string> words = split(name, '_', EmptyParts::Drop);
    List<std::string> told;
    for (int at = 0; at < words.count();) {
        const auto run = std::ranges::find_if(joined, [&](const auto& entry) {
            return at + entry.run.count() <= words.count()
                && std::equal(entry.run.begin(), entry.run.end(), words.begin() + at);
        });
        if (run != std::end(joined)) {
            told.emplace_back(run->written);
            at += run->run.count();
            continue;
        }
        const std::string& word = words[at];
        const bool ownsTheNext = at + 1 < words.count();
        if (const auto owner = owners.find(word); owner != owners.end() && ownsTheNext)
            told.push_back(owner->second);
        else if (const auto known = written.find(word); known != written.end())
            told.push_back(known->second);
        else if (properNames.contains(word))
            told.push_back(toUpper(word.substr(0, 1)) + word.substr(1));
        // A word with no vowel is no English word but an abbreviation or a letter.
        else if (word.find_first_of("aeiouyAEIOUY") == none)
            told.push_back(toUpper(word));
        else
            told.push_back(word);
        ++at;
    }
    return join(told, " ");
}

bool containsText(std::string_view text, std::string_view part)
{
    return text.find(part) != none;
}

int indexOfText(std::string_view text, std::string_view part, int start)
{
    return positionOrMinusOne(text.find(part, start));
}

int lastIndexOfText(std::string_view text, std::string_view part)
{
    return positionOrMinusOne(text.rfind(part));
}

} // namespace platform
