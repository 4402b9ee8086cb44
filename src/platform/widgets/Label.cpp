#include "platform/widgets/Label.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
#include "platform/text/FieldGlyphs.h"
#include "platform/text/Font.h"
#include "platform/text/Glyph.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/WidgetGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float smallestShrunkSize = 4;

/// `stops` run downwards, with their locations as heights.
Color colorAt(const List<GradientStep>& stops, float y)
{
    for (int i = 1; i < stops.count(); ++i) {
        if (y >= stops[i].location)
            return mix(stops[i - 1].color, stops[i].color, unmix(stops[i - 1].location, stops[i].location, y));
    }
    return stops.back().color;
}

/// Adds a glyph as one band for each stretch of the gradient that it crosses.
void addBands(
    WidgetGeometry& geometry, const CachedGlyph& raster, Vec2 pen, const List<GradientStep>& stops, FieldLook look)
{
    const Rect& area = raster.area;
    const auto addBand = [&](float top, float bottom) {
        const auto vAt = [&](float y) { return raster.uvArea.y + (y - area.y) / area.height * raster.uvArea.height; };
        WidgetGeometry::Quad quad = WidgetGeometry::rectangle(
            {pen.x + area.x, pen.y + bottom, area.width, top - bottom},
            Rect::between({raster.uvArea.xMin(), vAt(bottom)}, {raster.uvArea.xMax(), vAt(top)}), colorAt(stops, top));
        quad[2].color = quad[3].color = colorAt(stops, bottom);
        geometry.addQuad(quad, raster.texture, look);
    };

    // The end colours simply run on to the glyph's edges, so only the steps between them cut it.
    float top = area.yMax();
    for (int i = 1; i + 1 < stops.count(); ++i) {
        if (const float y = stops[i].location; y < top && y > area.yMin()) {
            addBand(top, y);
            top = y;
        }
    }
    addBand(top, area.yMin());
}

} // namespace

/// A layout beside what it was made from.
struct Label::Typeset {
    std::string text;
    Shared<Font> font;
    TextFormat format;
    bool isShrunk = false;
    bool readsColorCodes = false;
    std::string roomFor;

    TextLayout layout;
    float fontSize = 1;
};

REGISTER_COMPONENT(Label, Widget);

void Label::describe(Description<Label>& type)
{
    type.field("text", &Label::m_text)
        .field("font", &Label::m_font)
        .field("naturalSize", &Label::m_naturalSize)
        .field("lineWidth", &Label::lineWidth)
        .field("lineHeight", &Label::lineHeight)
        .field("maxLineCount", &Label::maxLineCount)
        .field("shrinkToFit", &Label::shrinkToFit)
        .field("roomFor", &Label::roomFor)
        .field("lineSpacing", &Label::lineSpacing)
        .field("supportEncoding", &Label::supportEncoding)
        .field("symbolStyle", &Label::symbolStyle)
        .field("effect", &Label::effectStyle)
        .field("effectColor", &Label::effectColor)
        .field("effectDistance", &Label::effectDistance)
        .field("colorMode", &Label::colorMode)
        .field("endGradientColor", &Label::endGradientColor)
        .field("gradientSteps", &Label::gradientSteps)
        .field("gradientScale", &Label::gradientScale)
        .field("gradientOffset", &Label::gradientOffset)
        .field("gradientOverrideColor", &Label::gradientOverrideColor)
        .field("inlinePictures", &Label::m_inlinePictures);
}

void Label::setInlinePictures(Shared<const InlinePictures> pictures)
{
    if (pictures == m_inlinePictures)
        return;
    m_inlinePictures = std::move(pictures);
    markChanged();
}

void Label::onCreate()
{
    naturalSize();
}

void Label::keepColumnUpright()
{
    // Whichever way it stands now, a column that would read out of order turns, and a text that is no longer a column
    // turns back to where it was laid.
    const bool isStacked = column::isColumn(m_text);
    if (isStacked ? column::readsInOrder(transform()->up().xy()) : !m_isTurnedUpright)
        return;
    // About the middle of its lines, which stays where it was; turning back undoes the turn exactly, whatever its text
    // has become.
    const Ref<Transform> at = transform();
    if (!m_isTurnedUpright) {
        const Vec2 middle = localRect().center();
        const Vec3 scale = at->localScale();
        m_turnShift = at->localRotation() * Vec3{middle.x * scale.x, middle.y * scale.y, 0} * 2;
    }
    at->setLocalRotation(at->localRotation() * Quat::angleAxis(180, Vec3::forward()));
    at->setLocalPosition(at->localPosition() + (m_isTurnedUpright ? -m_turnShift : m_turnShift));
    m_isTurnedUpright = !m_isTurnedUpright;
}

void Label::fit()
{
    if (shrinkToFit)
        layout();
}

Shared<Font> Label::font() const
{
    return m_font ? m_font : Font::standard();
}

Shared<Material> Label::drawingMaterial()
{
    return material() || !m_font ? material() : m_font->material;
}

/// The first scale that the label is seen with. One that is added by code has none until it is given a size.
float Label::naturalSize()
{
    if (m_naturalSize <= 0 && std::abs(size().y) > 1)
        m_naturalSize = std::abs(size().y);
    return std::max(m_naturalSize, 1.0f);
}

TextFormat Label::format()
{
    const bool followsScale = !shrinkToFit && (lineWidth > 0 || lineHeight > 0);
    const float fontSize = followsScale ? std::max(std::abs(size().y), 1.0f) : naturalSize();
    return {
        .fontSize = fontSize,
        .maxWidth = static_cast<float>(lineWidth),
        .maxHeight = static_cast<float>(lineHeight),
        .maxLines = maxLineCount,
        // Without a limit on its lines, wrapping would always fit and the text would never shrink.
        .wraps = !shrinkToFit || lineHeight > 0 || maxLineCount > 0,
        .alignment = fractionOf(pivot).x,
        // The spacing is given at the size that the label was made with and grows and shrinks with its font, so that
        // a label set to another's shrunken size shows its lines as that one does.
        .lineSpacing = lineSpacing / naturalSize(),
    };
}

const TextLayout& Label::layout()
{
    const Shared<Font> face = font();
    TextFormat wanted = format();
    if (const Typeset* last = m_typeset.get(); last && last->text == m_text && last->font == face
        && last->format == wanted && last->isShrunk == shrinkToFit && last->readsColorCodes == supportEncoding
        && last->roomFor == roomFor)
        return last->layout;

    m_typeset = makeShared<Typeset>(Typeset{m_text, face, wanted, shrinkToFit, supportEncoding, roomFor});
    const StyledText styled = supportEncoding ? StyledText::fromColorCodes(m_text) : StyledText::plain(m_text);
    if (shrinkToFit) {
        const TextFormat natural = wanted;
        wanted.fontSize = TextLayout::fittingSize(styled, *face, natural, smallestShrunkSize);
        if (!roomFor.empty())
            wanted.fontSize = std::min(wanted.fontSize,
                TextLayout::fittingSize(StyledText::plain(roomFor), *face, natural, smallestShrunkSize));
        setSize({wanted.fontSize, wanted.fontSize});
    }
    m_typeset->fontSize = wanted.fontSize;
    m_typeset->layout = TextLayout(styled, *face, wanted);
    m_typeset->layout.truncate(wanted);
    return m_typeset->layout;
}

std::string Label::processedText()
{
    return layout().wrappedText();
}

float Label::laidOutFontSize()
{
    layout();
    return m_typeset->fontSize;
}

Vec2 Label::relativeSize()
{
    const TextLayout& laidOut = layout();
    return laidOut.lines.empty() ? Vec2::one() : laidOut.size / m_typeset->fontSize;
}

void Label::makePixelPerfect()
{
    const float natural = naturalSize();
    setSize({natural, natural});
    markChanged();
    fit();
    Widget::makePixelPerfect();
}

/// The gradient from the top down, with each location as a height above the baseline.
List<GradientStep> Label::gradient() const
{
    if (colorMode == ColorMode::Solid)
        return {{0, color()}};
    if (gradientOverrideColor)
        return {{0, gradientOverrideColor->withAlpha(gradientOverrideColor->a * alpha())}};

    List<GradientStep> stops = gradientSteps;
    std::ranges::stable_sort(stops, {}, &GradientStep::location);
    stops.insertAt(0, {0, color().withAlpha(1)});
    stops.push_back({1, endGradientColor});
    const float capHeight = font()->capHeight();
    for (GradientStep& stop : stops) {
        const float height = capHeight * (1 - stop.location * gradientScale - gradientOffset);
        stop.location = m_sizer.snappedOffset({0, height}).y;
        stop.color.a *= alpha();
    }
    return stops;
}

void Label::print(WidgetGeometry& geometry, WidgetGeometry& pictures)
{
    const TextLayout& laidOut = layout();
    m_sizer.measure(*sceneObject());
    const Vec2 origin{0, localRect().yMax()};
    const List<GradientStep> stops = gradient();

    const bool isStacked = column::isColumn(m_text);
    const float capHeight = isStacked ? font()->capHeight() : 0;
    m_standing.rowWidth = 0;
    List<StandingCharacter> standing;
    for (const PlacedCharacter& character : laidOut.characters) {
        if (!character.glyph->isVisible())
            continue;
        const Vec2 pen = m_sizer.snapped(origin + character.pen / m_typeset->fontSize);
        // A character of a column turns about the middle of its line, where the layout centres its capitals, or the
        // ink of a figure's separator.
        if (isStacked) {
            const PlacedLine& line = laidOut.lines[character.line];
            const float middleY = line.top - line.height / 2;
            const float capitalBaseline = middleY - capHeight * character.size / 2;
            standing.push_back({geometry.quadCount(), pictures.quadCount(),
                origin + Vec2{(character.start + character.end) / 2, middleY} / m_typeset->fontSize,
                (character.end - character.start) / m_typeset->fontSize,
                (line.baseline - capitalBaseline) / m_typeset->fontSize});
        }
        // An emoji, or the picture drawn in its place, keeps its own colours unless the symbols are tinted like
        // the letters.
        const bool keepsColors = character.glyph->hasOwnColors && symbolStyle == SymbolStyle::Uncolored;
        const std::optional<Color> own = keepsColors ? Color::white() : character.style.color;
        const auto paint = [&](WidgetGeometry& into, const CachedGlyph& raster, FieldLook look) {
            if (own)
                addBands(into, raster, pen, {{0, own->withAlpha(alpha())}}, look);
            else
                addBands(into, raster, pen, stops, look);
        };
        if (const CachedGlyph picture = pictureFor(*character.glyph); picture.texture) {
            paint(pictures, picture, {});
            continue;
        }
        // Letters come from their fields, drawn at whatever size the label has; emoji from the glyph cache.
        const bool isField = !character.glyph->hasOwnColors;
        const FieldLook look = isField ? FieldGlyphs::look() : FieldLook{};
        const CachedGlyph raster = isField ? FieldGlyphs::around(FieldGlyphs::find(*character.glyph), *character.glyph,
                                                 FieldGlyphs::reachOf(look, m_sizer.pixelSize(1)))
                                           : GlyphCache::find(*character.glyph, m_sizer.pixelSize(1));
        if (raster.texture)
            paint(geometry, raster, look);
    }
    if (isStacked)
        standUpright(standing, geometry, pictures);
}

void Label::measureStanding()
{
    m_standing.rowWidth = 0;
    if (!column::isColumn(m_text))
        return;
    const TextLayout& laidOut = layout();
    const Vec2 origin{0, localRect().yMax()};
    List<Vec2> middles;
    List<float> widths;
    for (const PlacedCharacter& character : laidOut.characters) {
        if (!character.glyph->isVisible())
            continue;
        const PlacedLine& line = laidOut.lines[character.line];
        middles.push_back(
            origin + Vec2{(character.start + character.end) / 2, line.top - line.height / 2} / m_typeset->fontSize);
        widths.push_back((character.end - character.start) / m_typeset->fontSize);
    }
    if (!middles.empty())
        m_standing = column::measureStanding(middles, widths, transform()->up().xy(), groupedRow);
}

void Label::standUpright(const List<StandingCharacter>& standing, WidgetGeometry& geometry, WidgetGeometry& pictures)
{
    if (standing.empty())
        return;
    const Vec2 up = transform()->up().xy();
    List<Vec2> middles;
    List<float> widths;
    for (const StandingCharacter& character : standing) {
        middles.push_back(character.middle);
        widths.push_back(character.width);
    }
    m_standing = column::measureStanding(middles, widths, up, groupedRow);
    List<Vec2> places = m_standing.places;
    const float turn = m_standing.turn;
    const bool isRow = m_standing.isRow;
    const Vec2 middle = m_standing.middle;
    // A row lowered to fit its slice draws its characters smaller about their own middles, as close together.
    const float scale = isRow ? std::clamp(rowScale, 0.0f, 1.0f) : 1;
    m_drawnScale = scale;
    const Vec2 shift = m_standing.isGrouped ? groupedShift : Vec2{};
    // In a row every character stands on one foot, as a figure's separators do on a line of text.
    const Vec2 down = column::turnedAbout({0, -1}, {}, turn);
    for (int i = 0; i < places.count(); ++i) {
        const float lift = isRow ? standing[i].lift : 0;
        places[i] = middle + (places[i] - middle) * scale + shift + down * lift * scale;
    }
    const auto stand = [&](WidgetGeometry& into, int first, int end, Vec2 from, Vec2 to) {
        for (int vertex = first * WidgetGeometry::cornerCount; vertex < end * WidgetGeometry::cornerCount; ++vertex) {
            Vertex& corner = into.vertices[vertex];
            const Vec2 moved =
                from + (column::turnedAbout(corner.position.xy(), from, turn) - from) * scale + to - from;
            corner.position = {moved.x, moved.y, corner.position.z};
        }
    };
    for (int i = 0; i < standing.count(); ++i) {
        const bool isLast = i + 1 == standing.count();
        const StandingCharacter& character = standing[i];
        stand(geometry, character.firstQuad, isLast ? geometry.quadCount() : standing[i + 1].firstQuad,
            character.middle, places[i]);
        stand(pictures, character.firstPicture, isLast ? pictures.quadCount() : standing[i + 1].firstPicture,
            character.middle, places[i]);
    }
}

// A picture stands where a rich text puts it, over the whole of its texture.
CachedGlyph Label::pictureFor(const Glyph& glyph)
{
    if (!m_inlinePictures || !glyph.hasOwnColors)
        return {};
    const Rect area = m_inlinePictures->areaOn(glyph);
    return {m_inlinePictures->pictureOf(glyph.text, m_sizer.pixelSize(1) * area.width), {0, 0, 1, 1}, area};
}

void Label::applyEffect(WidgetGeometry& geometry, int firstVertex, Effect effect, Vec2 distance, Color color)
{
    if (effect == Effect::None)
        return;
    // The distance holds at the natural size, and scales with the label from there.
    // Characters stood upright cast theirs the same way on the screen as any other text.
    const Vec2 d = column::turnedAbout(m_sizer.snappedOffset(distance / naturalSize()), {}, m_standing.turn);
    const Vec2 displacements[] = {{d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}, {-d.x, -d.y}};
    color.a *= alpha();

    int first = firstVertex / WidgetGeometry::cornerCount;
    for (const Vec2 displacement : std::span(displacements).first(effect == Effect::Outline ? 4 : 1)) {
        const int end = geometry.quadCount();
        for (int i = first; i < end; ++i)
            geometry.addQuad(geometry.quad(i), geometry.textures[i], geometry.looks[i]);
        for (int i = first * WidgetGeometry::cornerCount; i < end * WidgetGeometry::cornerCount; ++i) {
            geometry.vertices[i].position += Vec3::from(displacement);
            geometry.vertices[i].color = color;
        }
        first = end;
    }
}

void Label::fill(WidgetGeometry& geometry)
{
    m_standing.turn = 0;
    const int firstVertex = geometry.vertices.count();
    WidgetGeometry pictures;
    print(geometry, pictures);
    applyEffect(geometry, firstVertex, effectStyle, effectDistance, effectColor);
    // A picture in place of an emoji casts no shadow or outline of its own, and lies over those of its neighbours.
    for (int i = 0; i < pictures.quadCount(); ++i)
        geometry.addQuad(pictures.quad(i), pictures.textures[i]);
}

void Label::draw(DrawList& list)
{
    // Shrinking changes the transform, so it comes before that is read.
    fit();
    Widget::draw(list);
}

} // namespace platform
