/*
 * Splits, joins, trims, pads and searches text by bytes, except that padding measures width in
 * UTF-16 units. The splitting functions share one loop and differ in how they find the next
 * separator. Replacing is a split followed by a join. Texts are returned as new strings, so they
 * do not depend on the argument's memory.
 */
#include "platform/base/Strings.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t none = std::string_view::npos;

// The finder gets the rest of the text and returns an offset within it, or none. "a,,b" gives "a",
// "" and "b" when empty parts are kept, otherwise "a" and "b". An empty text gives one empty part
// or no parts.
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
    // A text already wider than the width gets no padding, where a negative count would turn into
    // a huge size.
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
    // An empty separator would be found at 0 each time and the loop would never advance, so it
    // counts as not found and the text stays whole.
    return splitWhere(text, separator.size(), empty,
        [separator](std::string_view rest) { return separator.empty() ? none : rest.find(separator); });
}

List<std::string> splitAny(std::string_view text, std::string_view separators, EmptyParts empty)
{
    // Each character of the set is a separator by itself, hence the size of 1.
    return splitWhere(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string trim(std::string_view text, std::string_view characters)
{
    // When all characters are to go, the search gives npos, which min turns into the text's size,
    // as remove_prefix must not go past the end.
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
    // What is put in is not searched again, so replacing "a" by "aa" ends. An empty "from" leaves
    // the text as it is.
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
    // A start past the end makes this length negative, but the start is checked first and is what
    // the fault reports.
    return substring(text, start, static_cast<int>(text.size()) - start);
}

std::string substring(std::string_view text, int start, int length)
{
    const auto size = static_cast<long long>(text.size());
    if (start < 0 || start > size)
        throwIndexFault(start, size);
    // A start equal to the size is allowed and leaves room for length 0 alone. With size 5, start
    // 3 and length 3, just 2 bytes remain, so the fault reports 6.
    if (length < 0 || length > size - start)
        throwIndexFault(static_cast<long long>(start) + length, size);
    return std::string(text.substr(start, length));
}

bool containsText(std::string_view text, std::string_view part)
{
    return text.find(part) != none;
}

int indexOfText(std::string_view text, std::string_view part, int start)
{
    // A start past the end finds nothing and gives -1.
    return positionOrMinusOne(text.find(part, start));
}

int lastIndexOfText(std::string_view text, std::string_view part)
{
    // An empty part is found at the very end, so the result is the text's size.
    return positionOrMinusOne(text.rfind(part));
}

} // namespace platform
