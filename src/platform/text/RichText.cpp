/*
 * Turns the fields of a text into coloured quads, and keeps both the layout and the painted quads
 * until something they depend on changes. mesh() is the one way to the layout: it compares the
 * text and its settings with those last laid out and lays out again only where they differ. draw()
 * measures the pixels first, gathers the colours from the fields and the material, and leaves it
 * to paint() to reuse its last geometry or make it anew. A column goes through drawnVertices() on
 * the way, which also refreshes the measures that the header's getters read.
 */
#include "platform/text/RichText.h"

#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
#include "platform/text/FieldGlyphs.h"
#include "platform/text/Font.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichTextMesh.h"
#include "platform/text/RichTextPainter.h"
#include "platform/text/TextMaterial.h"
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int overlayQueue = 4000;
constexpr float hundredth = 0.01f;

// Reads only the middle column and drops the pixel's alpha, so a texture counts here as one plain
// colour for each row.
Color colorAtRow(const Image& image, int row)
{
    const Pixel pixel = image.at(image.width() / 2, row);
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
}

CornerColors tinted(const CornerColors& colors, Color top, Color bottom)
{
    return {colors.topLeft * top, colors.topRight * top, colors.bottomLeft * bottom, colors.bottomRight * bottom};
}

// Multiplies the gradient, the text's colour and the material's face into one set of corners. The
// text's alpha is left out, since draw() passes it on in the style's tint.
CornerColors letterColors(const RichText& text, const Shared<Material>& material)
{
    CornerColors colors = text.isGradient() ? text.gradient() : CornerColors{};
    // A gradient that starts from the text's colour holds it already.
    const bool holdsColor = text.isGradient() && colors.topLeft.withAlpha(1) == text.color().withAlpha(1);
    // Multiplying by a colour that the gradient holds already would apply it twice: a grey of 0.5
    // would come out as 0.25.
    const Color tint = holdsColor ? Color::white() : text.color().withAlpha(1);
    colors = tinted(colors, tint, tint);
    if (!material)
        return colors;

    const Color face = material->getColor(TextMaterial::faceColor);
    colors = tinted(colors, face, face);
    // The first row tints the upper corners and the last row the lower ones. The rows between have
    // no effect.
    if (const Shared<Texture> texture = material->getTexture(TextMaterial::faceTexture)) {
        const Image& image = texture->image();
        colors = tinted(colors, colorAtRow(image, 0), colorAtRow(image, image.height() - 1));
    }
    return colors;
}

// Gathers the values that isPainted() compares, so that a changed colour, width or material
// property leads to new quads without any setter having to say so.
RichTextLook lookOf(const RichText& text, const Shared<Material>& material)
{
    RichTextLook look{
        .outlineWidth = text.outlineWidth, .outlineColor = text.outlineColor, .letters = letterColors(text, material)};
    using namespace TextMaterial;
    // In these cases the underlay's colour stays unset, which makes paint() leave that pass out.
    if (!material || material->getFloat(underlayOn) == 0 || material->getFloat(underlayInner) != 0)
        return look;
    // sharedMaterial() divides by the same unit when it stores the shadow, so lengths given in
    // font sizes come back in font sizes.
    const auto length = [&](std::string_view property) { return material->getFloat(property) * underlayUnit; };
    look.underlayColor = material->getColor(underlayColor);
    // The outline's width is added so that the underlay follows the outlined shape and not the
    // bare letter.
    look.underlay = {.growth = text.outlineWidth + length(underlayDilate), .softness = length(underlaySoftness)};
    look.underlayOffset = {length(underlayOffsetX), length(underlayOffsetY)};
    return look;
}

/// Whether the quads kept from the last paint still hold, which keeps their glyph pages too.
bool isPainted(const RichTextMesh& mesh, const GlyphSizer& sizer, const RichTextLook& look)
{
    // The vertices are compared by value, because vertices() hands them out to be changed and the
    // mesh is not told.
    const std::optional<PaintedText>& painted = mesh.painted;
    if (!painted || !(painted->look == look) || !painted->sizer.placesAlike(sizer)
        || painted->vertices != mesh.vertices)
        return false;
    for (int i = 0; i < painted->pages.count(); ++i) {
        // redraws() is more than a test: it also notes the use of the page, so it has to be asked
        // whenever the kept quads are drawn again. Pages that FieldGlyphs holds are not asked for.
        if (!FieldGlyphs::holds(painted->pages[i]) && !GlyphCache::redraws(painted->pages[i], painted->pageAreas[i]))
            return false;
    }
    return true;
}

// The result refers into `mesh.painted`, so it lasts only until the mesh is painted again, reset
// or replaced.
const WidgetGeometry& paint(
    RichTextMesh& mesh, const GlyphSizer& sizer, RichTextLook look, const InlinePictures* inlinePictures)
{
    if (isPainted(mesh, sizer, look))
        return mesh.painted->geometry;

    List<Shared<Texture>> pictures;
    // Runs the passes from the back to the front, underlay, outline, then letters, and returns
    // each glyph page they used once.
    const auto paintOnce = [&](bool isGathering, WidgetGeometry& geometry) {
        RichTextPainter painter(mesh, sizer, geometry, inlinePictures);
        pictures = painter.pictures();
        if (isGathering)
            painter.gatherOnOnePage();
        if (look.underlayColor)
            painter.paintSilhouette(*look.underlayColor, look.underlay, look.underlayOffset);
        if (look.outlineWidth > 0)
            painter.paintSilhouette(look.outlineColor, {.growth = look.outlineWidth});
        painter.paintLetters(look.letters);
        List<Shared<Texture>> pages;
        // A picture drawn in place of an emoji lies on no glyph page.
        for (const Shared<Texture>& texture : geometry.textures) {
            if (texture != Texture::white() && !pictures.contains(texture) && !pages.contains(texture))
                pages.push_back(texture);
        }
        return pages;
    };
    // The underlay, outline and letters of glyphs on two pages overlap, and so could not share batches. Only emoji can
    // be gathered: each face's fields lie where they were made.
    WidgetGeometry geometry;
    List<Shared<Texture>> pages = paintOnce(false, geometry);
    const auto isCached = [](const Shared<Texture>& page) { return !FieldGlyphs::holds(page); };
    // Two cached pages lead to a second painting, while one cached page beside two pages of fields
    // counts as 1 and stays as it is.
    if (std::ranges::count_if(pages, isCached) > 1) {
        geometry = {};
        pages = paintOnce(true, geometry);
    }
    // Runs in step with `pages`: each entry sums the pixels that the quads take from that page,
    // for redraws() to be told later.
    List<long> areas(pages.count(), 0);
    for (int i = 0; i < geometry.quadCount(); ++i) {
        const int page = pages.indexOf(geometry.textures[i]);
        // Quads in plain white or with an inline picture are on none of the listed pages.
        if (page < 0)
            continue;
        const WidgetGeometry::Quad quad = geometry.quad(i);
        const Vec2 span = quad[2].uv - quad[0].uv;
        // The span is a share of the page, so it is multiplied by the page's size: 0.05 by 0.1 of
        // a page of 1000 by 1000 adds 5000 pixels.
        areas[page] += std::lround(std::abs(span.x * span.y) * pages[page]->width() * pages[page]->height());
    }
    mesh.painted =
        PaintedText{std::move(look), sizer, mesh.vertices, std::move(geometry), std::move(pages), std::move(areas)};
    return mesh.painted->geometry;
}

} // namespace

CornerColors CornerColors::fromData(const FieldSource& source)
{
    const List<FieldSource> colors = source.items();
    if (colors.count() == 2)
        return vertical(colors[0].asColor(), colors[1].asColor());
    if (colors.count() != 4)
        source.fail("a gradient has two colours or four");
    // The order is top left, top right, bottom left, bottom right. The vertices of a character go
    // round the quad instead, with bottom right third.
    return {colors[0].asColor(), colors[1].asColor(), colors[2].asColor(), colors[3].asColor()};
}

REGISTER_COMPONENT(RichText, Component);

// Alignment, gradient, `isGradient` and shadow are optional, so leaving one out differs from
// giving a default: the alignment then follows the anchor, and `isGradient` follows whether there
// is a gradient.
void RichText::describe(Description<RichText>& type)
{
    type.field("text", &RichText::m_text)
        .field("color", &RichText::m_color)
        .field("font", &RichText::m_font)
        .field("size", &RichText::m_fontSize)
        .field("box", &RichText::boxSize)
        .field("anchor", &RichText::anchor)
        .field("alignment", &RichText::m_alignment)
        .field("wordWrap", &RichText::wordWrap)
        .field("autoSize", &RichText::autoSize)
        .field("minSize", &RichText::minFontSize)
        .field("maxSize", &RichText::maxFontSize)
        .field("fontStyle", &RichText::fontStyle)
        .field("parsesTags", &RichText::parsesTags)
        .field("kerning", &RichText::kerning)
        .field("characterSpacing", &RichText::characterSpacing)
        .field("lineSpacing", &RichText::lineSpacing)
        .field("paragraphSpacing", &RichText::paragraphSpacing)
        .field("gradient", &RichText::m_gradient)
        .field("isGradient", &RichText::m_isGradient)
        .field("outline", &RichText::outlineWidth)
        .field("outlineColor", &RichText::outlineColor)
        .field("shadow", &RichText::m_shadow)
        .field("shadowColor", &RichText::m_shadowColor)
        .field("shadowSoftness", &RichText::m_shadowSoftness)
        .field("depth", &RichText::depth)
        .field("isOverlay", &RichText::isOverlay)
        .field("inlinePictures", &RichText::m_inlinePictures)
        .method("setAlpha", &RichText::setAlpha);
}

Shared<Font> RichText::font() const
{
    return m_font ? m_font : Font::standard();
}

// With `autoSize` this may lay the text out, since the fitted size is known only from the mesh.
float RichText::fontSize()
{
    return autoSize ? mesh().fontSize : m_fontSize;
}

// The pictures are part of neither the settings nor the look, so the painted quads must be dropped
// here, or isPainted() would go on accepting those with the old pictures. The layout can stay.
void RichText::setInlinePictures(Shared<const InlinePictures> pictures)
{
    if (pictures == m_inlinePictures)
        return;
    m_inlinePictures = std::move(pictures);
    if (m_mesh)
        m_mesh->painted.reset();
}

void RichText::setGradient(CornerColors colors)
{
    // Fixes the present answer before the colours are stored. isGradient() falls back on whether
    // `m_gradient` has a value, so a plain text would otherwise turn into a gradient one just by
    // being given colours.
    m_isGradient = isGradient();
    m_gradient = colors;
}

Shared<Material> RichText::sharedMaterial()
{
    using namespace TextMaterial;
    // The flag decides and not the pointer, so a text that was given no material keeps none, and
    // the result can be null.
    if (m_hasChosenMaterial)
        return m_material;

    // This raises the flag too, so the shadow fields are read into the material once and later
    // calls return the same one.
    setSharedMaterial(makeShared<Material>());
    const Vec2 offset = m_shadow.value_or(Vec2{}) / underlayUnit;
    m_material->setColor(faceColor, Color::white());
    m_material->setFloat(underlayOn, m_shadow ? 1 : 0);
    m_material->setColor(underlayColor, m_shadowColor);
    m_material->setFloat(underlayOffsetX, offset.x);
    m_material->setFloat(underlayOffsetY, offset.y);
    m_material->setFloat(underlaySoftness, m_shadowSoftness / underlayUnit);
    return m_material;
}

// Nothing needs to be dropped: each draw reads the material's values into a new look, which is
// compared with the painted one.
void RichText::setSharedMaterial(Shared<Material> material)
{
    m_material = std::move(material);
    m_hasChosenMaterial = true;
}

// A hidden text lets go of its quads, and with them of the glyph pages that they hold: a panel that shows once, as the
// login's does, would otherwise keep pages that the cache has long replaced. It paints them again when it next shows.
void RichText::onDisable()
{
    if (m_mesh)
        m_mesh->painted.reset();
}

// The settings are built on every call and compared by value, which is why public fields such as
// `boxSize` need no setter. A difference replaces the whole mesh, and with it changed vertices and
// painted quads, so references from characters(), vertices() or links() should not be kept across
// a change.
RichTextMesh& RichText::mesh()
{
    // Spacings turn from hundredths into font sizes, 5 into 0.05. With `autoSize`, a font size of
    // 48 and the default limits, the layout gets 48 as its size and 8 as its smallest.
    RichTextSettings settings{
        .font = font(),
        .format =
            {
                .fontSize = autoSize ? largestFontSize() : m_fontSize,
                .maxWidth = boxSize.x,
                .maxHeight = boxSize.y,
                // Without a height to fill, wrapping would always fit and the text would never shrink.
                .wraps = wordWrap && (!autoSize || boxSize.y > 0),
                .kerning = kerning,
                .alignment = fractionOf(alignment()).x,
                .characterSpacing = characterSpacing * hundredth,
                .lineSpacing = lineSpacing * hundredth,
                .paragraphSpacing = paragraphSpacing * hundredth,
            },
        .smallestSize = autoSize ? std::optional(minFontSize) : std::nullopt,
        .anchor = pivotOf(anchor),
        .alignment = alignment(),
        .fontStyle = fontStyle,
        .parsesTags = parsesTags,
    };
    if (!m_mesh || m_mesh->text != m_text || m_mesh->settings != settings)
        m_mesh = makeShared<RichTextMesh>(m_text, std::move(settings));
    return *m_mesh;
}

Bounds RichText::bounds()
{
    const Rect area = mesh().printedArea;
    return {Vec3::from(area.center()), Vec3::from(area.size())};
}

int RichText::lineCount()
{
    return mesh().layout.lines.count();
}

std::string RichText::plainText()
{
    std::string plain;
    for (const CharacterInfo& info : characters())
        plain += info.character;
    return plain;
}

const List<CharacterInfo>& RichText::characters()
{
    return mesh().characters;
}

List<Vec3>& RichText::vertices()
{
    return mesh().vertices;
}

const List<std::string>& RichText::links()
{
    return mesh().links;
}

int RichText::linkAt(Vec2 screenPoint, const Ref<Camera>& camera)
{
    if (!camera)
        return -1;
    // A screen point has no depth of its own, so it takes that of the text's origin.
    const float distance = camera->worldToScreenPoint(transform()->position()).z;
    const Vec3 worldPoint = camera->screenToWorldPoint(Vec3::from(screenPoint, distance));
    // A link that reaches beyond what its panel shows cannot be hit there.
    if (const Ref<Panel> panel = m_panel.find(*this); panel && !panel->shows(worldPoint))
        return -1;

    const Vec2 point = transform()->toLocal(worldPoint).xy();
    const RichTextMesh& laidOut = mesh();
    // The search follows the order of the layout, and the first linked cell that holds the point
    // wins.
    for (const PlacedCharacter& character : laidOut.layout.characters) {
        if (character.style.link >= 0 && laidOut.cellOf(character).contains(point))
            return character.style.link;
    }
    return -1;
}

void RichText::draw(DrawList& list)
{
    // Alpha travels in the tint and not in the letters' colours, so a fading text can reuse its
    // painted quads.
    DrawStyle style{
        .toWorld = transform()->localToWorld(),
        .tint = Color::white().withAlpha(clamp01(alpha())),
        .renderQueue = isOverlay ? overlayQueue : -1,
        .depth = depth,
    };
    // The panel comes before the test below, which has to see the tint as the panel leaves it.
    if (const Ref<Panel> panel = m_panel.find(*this))
        panel->applyTo(style);
    if (m_text.empty() || style.tint.a <= 0)
        return;

    // Painting takes its glyph sizes and snapping from this, so it comes first. A text that
    // returned above leaves a gap in the measured frames, and a scale that changed meanwhile does
    // not count as scaling when it shows again.
    m_sizer.measure(*sceneObject());
    RichTextMesh& laidOut = mesh();
    if (!column::isColumn(m_text)) {
        paint(laidOut, m_sizer, lookOf(*this, sharedMaterial()), m_inlinePictures.get()).submit(list, style);
        return;
    }
    // A column is painted with its characters stood upright and in the order that it reads, and left as it was laid,
    // so that what others read of its vertices does not turn with the screen.
    List<Vec3> asLaid = drawnVertices();
    // paint() reads the mesh's own vertices, so the upright ones take their place for the call and
    // `asLaid` holds the others until they are put back. The painted copy keeps the upright ones,
    // so a column that stands as before is not painted again.
    std::swap(asLaid, laidOut.vertices);
    paint(laidOut, m_sizer, lookOf(*this, sharedMaterial()), m_inlinePictures.get()).submit(list, style);
    laidOut.vertices = std::move(asLaid);
}

// Works on a copy of the laid vertices, and refreshes `m_standing` and `m_drawnScale` as it goes.
// measureStanding() calls it for these alone.
List<Vec3> RichText::drawnVertices()
{
    RichTextMesh& laidOut = mesh();
    List<Vec3> drawn = laidOut.vertices;
    // Cleared before the early returns, so that a text that is no column, or shows no character,
    // does not report a row or groups from an earlier call.
    m_standing.rowWidth = 0;
    m_drawnScale = 1;
    m_standing.groupedLines.clear();
    m_standing.groupedSize = {};
    m_standing.isGrouped = false;
    if (!column::isColumn(m_text))
        return drawn;
    const Vec2 up = transform()->up().xy();
    List<Vec2> middles;
    List<int> firstVertices;
    List<float> widths;
    // The three lists run in step, one entry for each visible character. Characters that are not
    // visible have no vertices to move.
    for (const CharacterInfo& info : laidOut.characters) {
        if (!info.isVisible)
            continue;
        middles.push_back(((info.topLeft + info.bottomRight) / 2).xy());
        firstVertices.push_back(info.vertexIndex);
        widths.push_back(info.topRight.x - info.topLeft.x);
    }
    if (middles.empty())
        return drawn;
    // Keeps the size handed on above zero.
    const float size = fontSize() > 0 ? fontSize() : 1;
    m_standing = column::measureStanding(middles, widths, up, groupedRow, size, !column::readsInOrder(up));
    const float turn = m_standing.turn;
    const List<Vec2>& places = m_standing.places;
    const bool isRow = m_standing.isRow;
    const Vec2 middle = m_standing.middle;
    // A row lowered to fit its slice draws its characters smaller about their own middles, as close together.
    const float scale = isRow ? std::clamp(rowScale, 0.0f, 1.0f) : 1;
    m_drawnScale = scale;
    const Vec2 shift = m_standing.isGrouped ? groupedShift : Vec2{};
    for (int i = 0; i < middles.count(); ++i) {
        // Only the distance from the middle is scaled, and the shift is added whole: with the
        // middle at 0, a place at 10 and a scale of 0.5 the character stands at 5, plus the shift.
        const Vec2 place = middle + (places[i] - middle) * scale + shift;
        for (int corner = 0; corner < 4; ++corner) {
            Vec3& vertex = drawn[firstVertices[i] + corner];
            // Each corner turns about its own character's middle, then keeps a scaled distance
            // from the new place. Without a turn, a corner 4 to the right, at a scale of 0.5 and a
            // place of 5, lands at 7.
            const Vec2 moved = place + (column::turnedAbout(vertex.xy(), middles[i], turn) - middles[i]) * scale;
            vertex = {moved.x, moved.y, vertex.z};
        }
    }
    return drawn;
}

} // namespace platform
