/*
 * Lays out a rich text in its own space and keeps each character's corners, with one quad for each
 * visible glyph. The constructor resolves the markup, fits the font size if a smallest one is
 * given, lays the text out, places it in its box and then adds the characters. That order matters,
 * as the characters are placed from the origin that the box step sets.
 */
#include "platform/text/RichTextMesh.h"

#include "platform/base/Strings.h"
#include "platform/text/Font.h"

namespace platform {

bool RichTextLook::operator==(const RichTextLook& other) const
{
    return underlayColor == other.underlayColor && underlay.growth == other.underlay.growth
        && underlay.softness == other.underlay.softness && underlayOffset == other.underlayOffset
        && outlineWidth == other.outlineWidth && outlineColor == other.outlineColor && letters == other.letters;
}

RichTextMesh::RichTextMesh(std::string source, RichTextSettings wanted)
    : text(std::move(source))
    , settings(std::move(wanted))
{
    const StyledText styled = styledText();
    // The fitted size goes into a copy, so `settings` still equals what was asked for.
    TextFormat format = settings.format;
    if (settings.smallestSize)
        format.fontSize = TextLayout::fittingSize(styled, *settings.font, format, *settings.smallestSize);

    fontSize = format.fontSize;
    links = styled.links;
    layout = TextLayout(styled, *settings.font, format);
    placeInBox();
    for (const PlacedCharacter& character : layout.characters)
        addCharacter(character);
}

StyledText RichTextMesh::styledText() const
{
    const auto has = [this](RichText::Style style) { return (settings.fontStyle & style) != 0; };
    const TextStyle base{.bold = has(RichText::Bold),
        .italic = has(RichText::Italic),
        .underline = has(RichText::Underline),
        .strikethrough = has(RichText::Strikethrough)};
    StyledText styled = settings.parsesTags ? StyledText::fromTags(text, base) : StyledText::plain(text, base);
    if (has(RichText::UpperCase) || has(RichText::LowerCase)) {
        // Runs after the tags are read, so link values keep their case. Upper case wins if both
        // are asked for.
        for (StyledCharacter& character : styled.characters)
            character.text = has(RichText::UpperCase) ? toUpper(character.text) : toLower(character.text);
    }
    return styled;
}

void RichTextMesh::placeInBox()
{
    const TextFormat& format = settings.format;
    // A side without a limit is as long as the text, so alignment moves nothing along it.
    const Vec2 boxSize{
        format.maxWidth > 0 ? format.maxWidth : layout.size.x, format.maxHeight > 0 ? format.maxHeight : layout.size.y};
    const Rect box = rectAround(settings.anchor, boxSize);
    const Vec2 alignment = fractionOf(settings.alignment);
    // A text 60 wide in a box 100 wide, at a fraction of 0.5, starts 20 from the box's left edge.
    const Vec2 corner = Vec2{box.x, box.y} + (boxSize - layout.size) * alignment;
    printedArea = Rect::between(corner, corner + layout.size);
    // The layout shifts each line left by `format.alignment` of its width, so that has to agree
    // with this fraction for the lines to fall within `printedArea`.
    origin = {corner.x + layout.size.x * alignment.x, printedArea.yMax()};
}

void RichTextMesh::addCharacter(const PlacedCharacter& character)
{
    const bool isVisible = character.glyph->isVisible();
    const Rect area = isVisible ? character.ink(origin) : cellOf(character);
    const CharacterInfo info{
        .character = character.glyph->text,
        .isVisible = isVisible,
        .vertexIndex = vertices.count(),
        .topLeft = {area.xMin(), area.yMax()},
        .topRight = {area.xMax(), area.yMax()},
        .bottomLeft = {area.xMin(), area.yMin()},
        .bottomRight = {area.xMax(), area.yMin()},
        .baseline = origin.y + character.pen.y,
    };
    // The painter reads these corners by their place in this order.
    if (isVisible)
        vertices.append({info.topLeft, info.topRight, info.bottomRight, info.bottomLeft});
    characters.push_back(info);
}

Rect RichTextMesh::cellOf(const PlacedCharacter& character) const
{
    const PlacedLine& line = layout.lines[character.line];
    return Rect::between(
        origin + Vec2{character.start, line.top - line.height}, origin + Vec2{character.end, line.top});
}

} // namespace platform
