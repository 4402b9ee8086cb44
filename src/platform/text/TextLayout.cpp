#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Both in font sizes.
constexpr float gapBetweenLines = 0.15f;
constexpr float boldWidening = 0.04f;
/// Keeps a text that fits exactly from wrapping over a rounding error.
constexpr float tolerance = 0.01f;
/// In a figure's column, a separator's line is this share of a digit's. Digits without separators close up by this
/// share of a line within their groups of three, so that the gaps between the groups cost the column less length.
constexpr float separatorLine = 0.5f;
constexpr float groupClosing = 0.05f;
/// The gap between two groups of such a column, as a share of a digit's height, wide enough to be seen at a glance
/// beside the narrow ones within a group; and the least by which it passes those, for lines that stand so far apart
/// that the gap alone would not tell the groups apart.
constexpr float groupGap = 0.75f;
constexpr float leastGroupWidening = 0.4f;

bool is(const PlacedCharacter& character, char plain)
{
    return character.glyph->text[0] == plain;
}

bool isSpace(const PlacedCharacter& character)
{
    return is(character, ' ') || is(character, '\n') || is(character, '\r');
}

bool exceeds(float length, float limit)
{
    return limit > 0 && length > limit + tolerance;
}

bool isDigit(const PlacedCharacter& character)
{
    const char c = character.glyph->text[0];
    return c >= '0' && c <= '9' && character.glyph->text.size() == 1;
}

bool isSeparator(const PlacedCharacter& character)
{
    return (is(character, ',') || is(character, '.')) && character.glyph->text.size() == 1;
}

} // namespace

Rect PlacedCharacter::ink(Vec2 origin) const
{
    const Vec2 at = origin + pen;
    return Rect::between(at + Vec2{glyph->left, glyph->bottom} * size, at + Vec2{glyph->right, glyph->top} * size);
}

TextLayout::TextLayout(const StyledText& text, Font& font, const TextFormat& format)
{
    measureCharacters(text, font, format);
    findFigureColumn(font, format);
    for (int first = 0; first < characters.count(); first = lines.back().end)
        addLine(first, findLineEnd(first, format), font, format);
    if (!characters.empty() && is(characters.back(), '\n'))
        addLine(characters.count(), characters.count(), font, format);
}

/// Sets the whole text on one endless line.
void TextLayout::measureCharacters(const StyledText& text, Font& font, const TextFormat& format)
{
    characters.reserve(text.characters.size());
    const Glyph* previous = nullptr;
    float x = 0;
    for (const auto& [character, style] : text.characters) {
        const Glyph& glyph = font.glyph(character);
        const float glyphSize = std::max(format.fontSize * style.sizeFactor + style.sizeOffset, 0.0f);
        const bool isMonospaced = style.monospace > 0;
        if (format.kerning && !isMonospaced && previous && &previous->typeface == &glyph.typeface)
            x += glyph.typeface.kerning(*previous, glyph) * glyphSize;

        const float advance = isMonospaced ? style.monospace : glyph.advance + (style.bold ? boldWidening : 0);
        const float penX = x + (advance - glyph.advance) / 2 * glyphSize;
        const float end = x + advance * glyphSize;
        characters.push_back(
            {.glyph = &glyph, .style = style, .size = glyphSize, .pen = {penX, 0}, .start = x, .end = end});
        x = end + format.characterSpacing * glyphSize;
        previous = &glyph;
    }
}

/// A figure in a column is a digit or a separator to each line, at least two lines, and one digit at least.
void TextLayout::findFigureColumn(Font& font, const TextFormat& format)
{
    int digits = 0;
    int separators = 0;
    bool isLineOpen = false;
    for (const PlacedCharacter& character : characters) {
        if (is(character, '\n')) {
            if (!isLineOpen)
                return;
            isLineOpen = false;
            continue;
        }
        if (isLineOpen || !(isDigit(character) || isSeparator(character)))
            return;
        isLineOpen = true;
        ++(isDigit(character) ? digits : separators);
    }
    if (!isLineOpen || digits + separators < 2 || digits == 0)
        return;
    columnDigits = digits;
    isColumnGrouped = separators > 0;
    const int groups = (digits - 1) / 3;
    if (isColumnGrouped || groups == 0)
        return;
    // A digit's ink is a capital's height, and the gap between two lines' ink is what their step leaves of it.
    const float digit = font.capHeight();
    const float evenGap = 1 + gapBetweenLines + format.lineSpacing - digit;
    innerStep = -groupClosing;
    groupStep = std::max(groupGap * digit - evenGap, innerStep + leastGroupWidening * digit);
}

int TextLayout::findLineEnd(int first, const TextFormat& format)
{
    const float lineStart = characters[first].start;
    int lastBreak = first;
    bool hasInk = false;
    for (int i = first; i < characters.count(); ++i) {
        const PlacedCharacter& character = characters[i];
        if (is(character, '\n'))
            return i + 1;
        if (format.wraps && hasInk && !isSpace(character) && exceeds(character.end - lineStart, format.maxWidth)) {
            hasSplitWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        if (hasInk && (is(character, ' ') || is(character, '-')))
            lastBreak = i + 1;
        hasInk |= !isSpace(character);
    }
    return characters.count();
}

void TextLayout::addLine(int first, int end, Font& font, const TextFormat& format)
{
    PlacedLine line{.first = first, .end = end, .visibleEnd = end};
    while (line.visibleEnd > first && isSpace(characters[line.visibleEnd - 1]))
        --line.visibleEnd;

    const float lineStart = first < end ? characters[first].start : 0;
    line.width = line.visibleEnd > first ? characters[line.visibleEnd - 1].end - lineStart : 0;
    line.height = line.visibleEnd > first ? 0 : format.fontSize;
    for (int i = first; i < line.visibleEnd; ++i)
        line.height = std::max(line.height, characters[i].size);
    const bool isFigureSeparator = columnDigits > 0 && isSeparator(characters[first]);
    if (isFigureSeparator)
        line.height *= separatorLine;

    if (!lines.empty()) {
        const float paragraphGap = is(characters[first - 1], '\n') ? format.paragraphSpacing : 0;
        const bool startsGroup = (columnDigits - lines.count()) % 3 == 0;
        const float figureStep = startsGroup ? groupStep : innerStep;
        line.top = -(size.y + (gapBetweenLines + format.lineSpacing + paragraphGap + figureStep) * line.height);
    }
    line.baseline = line.top - line.height * (1 + font.capHeight()) / 2;
    // A separator's ink stands in the middle of its short line, clear of the digits on either side.
    if (isFigureSeparator) {
        const Glyph& glyph = *characters[first].glyph;
        line.baseline = line.top - line.height / 2 - (glyph.top + glyph.bottom) / 2 * characters[first].size;
    }

    const float shift = -lineStart - line.width * format.alignment;
    for (int i = first; i < end; ++i) {
        PlacedCharacter& character = characters[i];
        character.pen = {character.pen.x + shift, line.baseline};
        character.start += shift;
        character.end += shift;
        character.line = lines.count();
    }
    size = {std::max(size.x, line.width), line.height - line.top};
    lines.push_back(line);
}

bool TextLayout::fits(const TextFormat& format) const
{
    return !hasSplitWord && !exceeds(size.x, format.maxWidth) && !exceeds(size.y, format.maxHeight)
        && (format.maxLines <= 0 || lines.count() <= format.maxLines);
}

float TextLayout::fittingSize(const StyledText& text, Font& font, TextFormat format, float smallest)
{
    if (format.fontSize <= smallest || TextLayout(text, font, format).fits(format))
        return format.fontSize;

    float fitting = smallest;
    float tooLarge = format.fontSize;
    while (tooLarge - fitting > 1) {
        format.fontSize = std::max(std::floor((fitting + tooLarge) / 2), std::floor(fitting) + 1);
        (TextLayout(text, font, format).fits(format) ? fitting : tooLarge) = format.fontSize;
    }
    return fitting;
}

void TextLayout::truncate(const TextFormat& format)
{
    const auto isLastLineBeyond = [&] {
        return (format.maxLines > 0 && lines.count() > format.maxLines)
            || exceeds(lines.back().height - lines.back().top, format.maxHeight);
    };
    while (lines.count() > 1 && isLastLineBeyond()) {
        characters.resize(lines.back().first);
        lines.pop_back();
    }

    size = {};
    for (const PlacedLine& line : lines)
        size = {std::max(size.x, line.width), line.height - line.top};
}

std::string TextLayout::wrappedText() const
{
    std::string text;
    for (const PlacedLine& line : lines) {
        if (&line != &lines.front())
            text += '\n';
        for (int i = line.first; i < line.visibleEnd; ++i)
            text += characters[i].glyph->text;
    }
    return text;
}

} // namespace platform
