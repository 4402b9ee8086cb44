/*
 * Turns a pattern with holes and a row of arguments into one string. The main loop copies plain
 * text, halves doubled braces and passes the inside of each hole to a helper, which picks the
 * argument, has it written in its number format and pads it. The helper reports a bad hole by
 * returning nothing, so that the loop can throw with the whole pattern in the message.
 */
#include "platform/base/Format.h"

#include "platform/base/NumberFormat.h"
#include "platform/base/Strings.h"

namespace platform {

namespace {

constexpr int maxWidth = 10'000;

[[noreturn]] void throwBadPattern(std::string_view pattern)
{
    throw Fault("Bad format pattern: " + std::string(pattern));
}

/// Cuts the text at the mark and gives what followed it.
std::optional<std::string_view> takeAfter(std::string_view& text, char mark)
{
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

std::optional<std::string> fillHole(std::string_view hole, const FormatArgument* arguments, int count)
{
    // The format is cut off first because it may hold commas of its own: "0,-8:#,##0" gives the
    // format "#,##0", then the width "-8", and leaves "0" as the index.
    const std::string_view numberFormat = takeAfter(hole, ':').value_or("");
    const std::optional<int> width = tryParseInt(takeAfter(hole, ',').value_or("0"));
    const int index = tryParseInt(hole).value_or(-1);
    // An unreadable index has become -1 and fails here, before the array is touched. The width
    // limit also keeps the negation below from overflowing.
    if (index < 0 || index >= count || !width || *width < -maxWidth || *width > maxWidth)
        return std::nullopt;

    const std::string text = arguments[index].written(numberFormat);
    if (*width == 0)
        return text;
    return *width < 0 ? padRight(text, -*width) : padLeft(text, *width);
}

} // namespace

FormatArgument::FormatArgument(const char* value)
    : text(value ? value : "")
{
}

FormatArgument::FormatArgument(std::string_view value)
    : text(value)
{
}

FormatArgument::FormatArgument(std::string value)
    : text(std::move(value))
{
}

std::string FormatArgument::written(std::string_view numberFormat) const
{
    switch (kind) {
    case Kind::Signed:
    case Kind::Unsigned:
        return formatInteger(whole, kind == Kind::Signed, byteCount, numberFormat);
    case Kind::Float:
    case Kind::Double:
        return formatReal(real, kind == Kind::Float, numberFormat);
    case Kind::Text:
        break;
    }
    return text;
}

std::string formatTextList(std::string_view pattern, const List<FormatArgument>& arguments)
{
    return formatTextList(pattern, arguments.data(), arguments.count());
}

std::string formatTextList(std::string_view pattern, const FormatArgument* arguments, int count)
{
    std::string result;
    std::string_view rest = pattern;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const std::size_t close = rest.find('}');
        // Position 0 means a single '}' with no hole open. The first '}' ends a hole, so a number
        // format cannot contain one.
        if (close == 0 || close == std::string_view::npos)
            throwBadPattern(pattern);
        const std::optional<std::string> filled = fillHole(rest.substr(1, close - 1), arguments, count);
        if (!filled)
            throwBadPattern(pattern);
        result += *filled;
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

std::string toText(const FormatArgument& value, std::string_view numberFormat)
{
    return value.written(numberFormat);
}

} // namespace platform
