/*
 * Turns a laid-out text into quads, appended to the geometry it is given. Both passes walk the
 * characters by index and build each glyph from a look, a raster that suits the look, and a frame
 * that maps font sizes to positions. The constructor settles which characters are pictures, and
 * both passes rely on that: the silhouette skips them and the letters draw them. Underlines and
 * strikethroughs are plain quads on a white texture, added one character at a time.
 */
#include "platform/text/RichTextPainter.h"

#include "platform/text/FieldGlyphs.h"
#include "platform/text/Font.h"
#include "platform/text/InlinePictures.h"

#include <algorithm>

namespace platform {

namespace {

/// All in font sizes.
constexpr float boldGrowth = 0.02f;
// Rightward shift for each font size of height: the top of a capital 0.7 high moves by 0.14.
constexpr float italicSlant = 0.2f;
constexpr float underlineDrop = 0.1f;
constexpr float underlineThickness = 0.06f;
/// Of the height of capitals and digits, where a strikethrough's middle lies.
constexpr float strikethroughHeight = 0.5f;
/// Bolder than an underline, as it has to stand out against the letters.
constexpr float strikethroughThickness = 0.1f;

CornerColors uniform(Color color)
{
    return CornerColors::vertical(color, color);
}

} // namespace

// Keeps references to the mesh, the sizer and the geometry, so all three have to outlive the
// painter.
RichTextPainter::RichTextPainter(
    const RichTextMesh& mesh, const GlyphSizer& sizer, WidgetGeometry& geometry, const InlinePictures* inlinePictures)
    : mesh(mesh)
    , sizer(sizer)
    , geometry(geometry)
    , capHeight(mesh.settings.font->capHeight())
    , m_inlinePictures(inlinePictures)
    , m_pictures(mesh.characters.count())
{
    if (!inlinePictures)
        return;
    for (int i = 0; i < mesh.characters.count(); ++i) {
        const Glyph& glyph = *mesh.layout.characters[i].glyph;
        if (!glyph.hasOwnColors || !glyph.isVisible())
            continue;
        const float side = inlinePictures->areaOn(glyph).width;
        // Asks for the picture at the width it will cover: with 40 pixels to the font size and an
        // area 1.2 wide, that is 48.
        m_pictures[i] = inlinePictures->pictureOf(glyph.text, sizer.pixelSize(mesh.layout.characters[i].size) * side);
    }
}

List<Shared<Texture>> RichTextPainter::pictures() const
{
    List<Shared<Texture>> drawn;
    for (const Shared<Texture>& picture : m_pictures) {
        // Several characters may share a picture, which is listed once.
        if (picture && !drawn.contains(picture))
            drawn.push_back(picture);
    }
    return drawn;
}

void RichTextPainter::paintSilhouette(Color color, GlyphEffect effect, Vec2 offset)
{
    // Measured by the text's font size rather than each character's, so that large and small
    // characters shift alike.
    const Vec2 shift = sizer.snappedOffset(offset * mesh.fontSize);
    for (int i = 0; i < mesh.characters.count(); ++i) {
        const PlacedCharacter& character = mesh.layout.characters[i];
        // A line is a plain quad whose edges cannot be softened, so a soft silhouette goes without
        // lines.
        if (effect.softness == 0) {
            addUnderline(i, color, effect.growth, shift);
            addStrikethrough(i, color, effect.growth, shift);
        }
        // Comes after the lines, so that a space between words is still underlined.
        if (!character.glyph->isVisible() || m_pictures[i])
            continue;

        // Only a grown glyph is white, and so fit to be tinted; the least growth makes an emoji so.
        GlyphEffect own = effect;
        if (character.glyph->hasOwnColors && own.growth < boldGrowth)
            own.growth = boldGrowth;
        Frame frame = frameOf(i);
        frame.pen += Vec3::from(shift);
        const FieldLook look = lookOf(character, own);
        addGlyph(frame, rasterOf(character, own, look), uniform(color), look);
    }
}

void RichTextPainter::paintLetters(const CornerColors& colors)
{
    for (int i = 0; i < mesh.characters.count(); ++i) {
        const PlacedCharacter& character = mesh.layout.characters[i];
        // An empty area lies on the baseline, so under a gradient the line takes the colour of the
        // letters' foot.
        addUnderline(i, colorsOf(character, {}, colors).bottomLeft, 0, {});
        if (!character.glyph->isVisible())
            continue;
        if (m_pictures[i]) {
            addPicture(i, Color::white().withAlpha(colors.topLeft.a));
            continue;
        }
        const FieldLook look = lookOf(character, {});
        // Needed before the colours, as the gradient is read at the raster's own top and bottom.
        const CachedGlyph raster = rasterOf(character, {}, look);
        addGlyph(frameOf(i), raster, colorsOf(character, raster.area, colors), look);
    }
    // A strikethrough lies over the letters that it strikes.
    for (int i = 0; i < mesh.characters.count(); ++i)
        addStrikethrough(i, colorsOf(mesh.layout.characters[i], {}, colors).bottomLeft, 0, {});
}

CornerColors RichTextPainter::colorsOf(const PlacedCharacter& character, Rect area, const CornerColors& colors) const
{
    // The top left corner's alpha stands for the whole text's opacity wherever the gradient is not
    // used.
    const float alpha = colors.topLeft.a;
    if (character.glyph->hasOwnColors)
        return uniform(Color::white().withAlpha(alpha));
    // The two alphas multiply: a tag at 0.5 in a text at 0.5 is drawn at 0.25.
    if (const std::optional<Color>& tagged = character.style.color)
        return uniform(tagged->withAlpha(tagged->a * alpha));

    // The gradient spans the capitals rather than each glyph, so that a comma matches the foot of its neighbours.
    const float top = 1 - area.yMax() / capHeight;
    // With capitals 0.7 high, a glyph from 0 to 0.35 gets 0.5 at its top and 1 at its bottom, the
    // lower half of the gradient. Below the baseline the share passes 1.
    const float bottom = 1 - area.yMin() / capHeight;
    return {mix(colors.topLeft, colors.bottomLeft, top), mix(colors.topRight, colors.bottomRight, top),
        mix(colors.topLeft, colors.bottomLeft, bottom), mix(colors.topRight, colors.bottomRight, bottom)};
}

// For visible characters only: an invisible one has no quad, and its `vertexIndex` is where the
// next visible one's begins.
RichTextPainter::Frame RichTextPainter::frameOf(int index) const
{
    const PlacedCharacter& character = mesh.layout.characters[index];
    const CharacterInfo& info = mesh.characters[index];
    const Vec3 topLeft = mesh.vertices[info.vertexIndex];
    const Vec3 topRight = mesh.vertices[info.vertexIndex + 1];
    const Vec3 bottomLeft = mesh.vertices[info.vertexIndex + 3];

    Frame frame;
    // Corners still where the layout put them let the pen snap to whole pixels. Once an effect has
    // moved them, the frame is worked out from the corners instead, so the glyph turns and
    // stretches with them.
    if (topLeft == info.topLeft && topRight == info.topRight && bottomLeft == info.bottomLeft) {
        frame = {Vec3::from(sizer.snapped(mesh.origin + character.pen)), {character.size, 0}, {0, character.size}};
    } else {
        const Glyph& glyph = *character.glyph;
        // The corners enclose the glyph's ink, so dividing by the ink's size gives one font size:
        // ink 0.5 wide with corners 20 apart makes `across` 40 long.
        frame.across = (topRight - topLeft) / (glyph.right - glyph.left);
        frame.up = (topLeft - bottomLeft) / (glyph.top - glyph.bottom);
        // Steps back from the ink's bottom left corner to the pen.
        frame.pen = bottomLeft - frame.across * glyph.left - frame.up * glyph.bottom;
    }
    // Slants along `across` rather than the x axis, so that italics also hold in a turned frame.
    if (character.style.italic)
        frame.up += frame.across * italicSlant;
    return frame;
}

// Letters are drawn from their fields at any size and with any effect; emoji keep their colours, and are rasterised
// at the size they are drawn at.
CachedGlyph RichTextPainter::rasterOf(const PlacedCharacter& character, GlyphEffect effect, FieldLook look) const
{
    if (look.isField()) {
        // The quad is widened by how far the look reaches, so that its edge does not cut off an
        // outline or a soft rim.
        const float reach = FieldGlyphs::reachOf(look, sizer.pixelSize(character.size));
        return FieldGlyphs::around(FieldGlyphs::find(*character.glyph), *character.glyph, reach);
    }
    return GlyphCache::find(*character.glyph, sizer.pixelSize(character.size), effect, m_isGathering);
}

FieldLook RichTextPainter::lookOf(const PlacedCharacter& character, GlyphEffect effect) const
{
    // An empty look sends `rasterOf` to the glyph cache, which is given the effect itself.
    if (character.glyph->hasOwnColors)
        return {};
    const float bold = character.style.bold ? boldGrowth : 0;
    // An outline or underlay reaches half a pixel beyond its width, as one grown from the letter's coverage does.
    const float pixelsPerSize = sizer.pixelSize(character.size);
    // At 40 pixels to the font size this is 0.0125, so a growth of 0.05 on a bold letter becomes
    // 0.0825. A character of size 0 must not be divided by.
    const float halfPixel = effect.growth > 0 && pixelsPerSize > 0 ? 0.5f / pixelsPerSize : 0;
    return FieldGlyphs::look(effect.growth + bold + halfPixel, effect.softness);
}

void RichTextPainter::addGlyph(
    const Frame& frame, const CachedGlyph& raster, const CornerColors& colors, FieldLook look)
{
    if (!raster.texture)
        return;
    // Has to follow the order of the quad's corners, as the loop below pairs the two one by one.
    const Color cornerColors[] = {colors.topLeft, colors.topRight, colors.bottomRight, colors.bottomLeft};
    WidgetGeometry::Quad quad = WidgetGeometry::rectangle(raster.area, raster.uvArea, {});
    const Color* color = cornerColors;
    for (Vertex& corner : quad) {
        corner.position = frame.pen + frame.across * corner.position.x + frame.up * corner.position.y;
        corner.color = *color++;
    }
    geometry.addQuad(quad, raster.texture, look);
}

// A picture stands square on the middle of the emoji's ink, as wide as its wider side and `grows` times that.
void RichTextPainter::addPicture(int index, Color tint)
{
    const Rect area = m_inlinePictures->areaOn(*mesh.layout.characters[index].glyph);
    const Frame frame = frameOf(index);
    WidgetGeometry::Quad quad = WidgetGeometry::rectangle(area, {0, 0, 1, 1}, tint);
    for (Vertex& corner : quad)
        corner.position = frame.pen + frame.across * corner.position.x + frame.up * corner.position.y;
    geometry.addQuad(quad, m_pictures[index]);
}

void RichTextPainter::addUnderline(int index, Color color, float growth, Vec2 offset)
{
    if (mesh.layout.characters[index].style.underline)
        addLine(index, -underlineDrop, underlineThickness, color, growth, offset);
}

void RichTextPainter::addStrikethrough(int index, Color color, float growth, Vec2 offset)
{
    // `addLine` wants the line's top, so half the thickness is added to its middle: capitals 0.7
    // high give 0.35 + 0.05 = 0.4.
    if (mesh.layout.characters[index].style.strikethrough)
        addLine(index, capHeight * strikethroughHeight + strikethroughThickness / 2, strikethroughThickness, color,
            growth, offset);
}

void RichTextPainter::addLine(int index, float rise, float thickness, Color color, float growth, Vec2 offset)
{
    const PlacedCharacter& character = mesh.layout.characters[index];
    const PlacedLine& line = mesh.layout.lines[character.line];
    // Spaces and line breaks at a line's end lie beyond `visibleEnd` and get no line.
    if (index >= line.visibleEnd)
        return;

    // Running on to the next character's start bridges kerning and spacing.
    const bool isLast = index + 1 == line.visibleEnd;
    const float end = isLast ? character.end : mesh.layout.characters[index + 1].start;
    const float top = character.pen.y + rise * character.size;
    const Vec2 topLeft = sizer.snapped(mesh.origin + Vec2{character.start, top}) + offset;
    // Snapped just as the next piece's left edge is, so that neighbouring pieces meet without a
    // gap.
    const float right = sizer.snapped(mesh.origin + Vec2{end, top}).x + offset.x;
    const float height = sizer.snappedOffset({0, thickness * character.size}).y;
    // Growth widens the line on all four sides, as an outline does a letter.
    const Vec2 margin = sizer.snappedOffset(Vec2::one() * growth * character.size);
    const Rect area = Rect::between(Vec2{topLeft.x, topLeft.y - height} - margin, Vec2{right, topLeft.y} + margin);
    geometry.addQuad(WidgetGeometry::rectangle(area, {0, 0, 1, 1}, color), Texture::white());
}

} // namespace platform
