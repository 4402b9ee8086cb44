/*
 * Splits a text into characters, each with its own copy of the style in force where it stands. The
 * readers of markup work alike: they try the head of what is left as markup, cut it off if it is
 * known, and otherwise move one character into the result, so unknown markup stays as text. Colour
 * codes keep a stack of styles, while tags need `TagReader`, which lets them close in any order
 * and fills the result's list of links.
 */
#include "platform/text/StyledText.h"

#include "platform/base/Strings.h"
#include "platform/text/Characters.h"

#include <cmath>

namespace platform {

namespace {

constexpr std::string_view endColorCode = "[-]";
// Six digits and the two brackets, as in "[ff8000]".
constexpr size_t colorCodeLength = 8;
/// Texts come from servers too, so no number in a tag may be absurd.
constexpr float largestTagNumber = 2000;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"black", Color::black()},
    {"white", Color::white()},
    {"red", Color::red()},
    {"green", Color::green()},
    {"blue", Color::blue()},
    {"yellow", Color::yellow()},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
};

std::optional<Color> parseColor(std::string_view value)
{
    for (const auto& [name, color] : namedColors) {
        if (equalsIgnoreCase(name, value))
            return color;
    }
    return Color::fromHex(value);
}

std::optional<float> parseNumber(std::string_view value)
{
    // Units are cut off, not converted: "24px" and "24em" both give 24.
    const std::optional<float> number = tryParseFloat(trimEnd(value, "%empx"));
    // A value that is not a number fails this comparison too, and is refused.
    return number && std::abs(*number) <= largestTagNumber ? number : std::nullopt;
}

/// Tracks which tags are open while a text is read.
class TagReader {
public:
    TagReader(const TextStyle& base, List<std::string>& links)
        : base(base)
        , current(base)
        , links(links)
    {
    }

    const TextStyle& style() const { return current; }

    /// Takes what stands between the angle brackets, and tells whether that was a tag.
    bool read(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return close(toLower(tag.substr(1)));

        const size_t equals = tag.find('=');
        // Only the name is lowered, as the case of a link's value may matter.
        OpenTag opened{toLower(tag.substr(0, equals))};
        if (equals != tag.npos)
            opened.value = trim(tag.substr(equals + 1), " \"");
        // "<#rrggbb>" is short for a colour tag, and "</color>" closes it.
        if (tag.starts_with('#'))
            opened = OpenTag{"color", std::string(tag)};
        // The index that the value gets below, if this is a link; it has to be set before the tag
        // is applied.
        opened.link = links.count();
        // A refused tag has changed nothing in the style, so it can stay as text.
        if (!apply(opened))
            return false;
        if (opened.name == "link")
            links.push_back(opened.value);
        open.push_back(std::move(opened));
        return true;
    }

private:
    struct OpenTag {
        std::string name;
        std::string value;
        int link = -1;
    };

    // Tells whether the name is known, not whether such a tag was open: a stray "</b>" vanishes,
    // while "</foo>" stays as text. A name that `apply` learns has to be added to the list here
    // too.
    bool close(const std::string& name)
    {
        static const List<std::string_view> known = {"color", "b", "i", "u", "size", "mspace", "link"};
        for (int i = open.count() - 1; i >= 0; --i) {
            if (open[i].name == name) {
                open.removeAt(i);
                break;
            }
        }
        // Tags need not nest, so the style is worked out anew from those still open.
        current = base;
        // Replayed in the order of opening, so that the latest wins. In "<b><i>x</b>y", the y is
        // left with italics alone.
        for (const OpenTag& tag : open)
            apply(tag);
        return known.contains(name);
    }

    bool apply(const OpenTag& tag)
    {
        if (tag.name == "color")
            return applyColor(tag.value);
        if (tag.name == "size")
            return applySize(tag.value);
        if (tag.name == "mspace")
            return applyMonospace(tag.value);

        if (tag.name == "b")
            current.bold = true;
        else if (tag.name == "i")
            current.italic = true;
        else if (tag.name == "u")
            current.underline = true;
        else if (tag.name == "link")
            current.link = tag.link;
        else
            return false;
        return true;
    }

    bool applyColor(std::string_view value)
    {
        const std::optional<Color> color = parseColor(value);
        if (color)
            current.color = color;
        return color.has_value();
    }

    bool applySize(std::string_view value)
    {
        const std::optional<float> number = parseNumber(value);
        if (!number)
            return false;
        const bool isShare = value.ends_with('%');
        const bool isChange = value.starts_with('+') || value.starts_with('-');
        // "150%" gives a factor of 1.5 and no offset, "+4" gives 1 and 4, and "24" gives 0 and 24,
        // whatever the font size. Both fields are replaced, so a share inside another size tag is
        // still one of the font size.
        current.sizeFactor = isShare ? *number / 100 : (isChange ? 1 : 0);
        current.sizeOffset = isShare ? 0 : *number;
        return true;
    }

    bool applyMonospace(std::string_view value)
    {
        const std::optional<float> number = parseNumber(value);
        // At 0 or below, the layout leaves each character its own advance.
        if (number)
            current.monospace = *number;
        return number.has_value();
    }

    TextStyle base;
    TextStyle current;
    List<OpenTag> open;
    List<std::string>& links;
};

std::optional<Color> leadingColorCode(std::string_view text)
{
    // The length is tested first, so that the indexing stays within the text. A '#' would pass as
    // part of a hex colour with only five digits.
    if (text.size() < colorCodeLength || text[0] != '[' || text[1] == '#' || text[colorCodeLength - 1] != ']')
        return std::nullopt;
    return Color::fromHex(text.substr(1, colorCodeLength - 2));
}

} // namespace

void StyledText::take(std::string_view& rest, const TextStyle& style)
{
    const std::string_view character = Characters::first(rest);
    characters.push_back({std::string(character), style});
    // A character may be several bytes long, so its own length is cut off.
    rest.remove_prefix(character.size());
}

StyledText StyledText::plain(std::string_view text, const TextStyle& style)
{
    StyledText result;
    while (!text.empty())
        result.take(text, style);
    return result;
}

StyledText StyledText::fromColorCodes(std::string_view text)
{
    StyledText result;
    // The plain style at the bottom is never popped, so `back()` is valid even after too many
    // "[-]", which are dropped.
    List<TextStyle> styles(1);
    while (!text.empty()) {
        if (const std::optional<Color> color = leadingColorCode(text)) {
            styles.push_back({.color = color});
            text.remove_prefix(colorCodeLength);
        } else if (text.starts_with(endColorCode)) {
            if (styles.count() > 1)
                styles.pop_back();
            text.remove_prefix(endColorCode.size());
        } else {
            result.take(text, styles.back());
        }
    }
    return result;
}

StyledText StyledText::fromTags(std::string_view text, const TextStyle& base)
{
    StyledText result;
    TagReader tags(base, result.links);
    while (!text.empty()) {
        // Stopping at a second '<' as well keeps the first as text: in "1 < 2 <b>", only "<b>" is
        // read as a tag.
        const size_t end = text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
        // `read` changes the open tags, so it is called only once a closing bracket is found.
        if (end != text.npos && text[end] == '>' && tags.read(text.substr(1, end - 1)))
            text.remove_prefix(end + 1);
        else
            result.take(text, tags.style());
    }
    return result;
}

} // namespace platform
