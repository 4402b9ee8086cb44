#pragma once

#include "platform/text/ColumnText.h"
#include "platform/text/GlyphSizer.h"
#include "platform/widgets/GradientStep.h"
#include "platform/widgets/Widget.h"

namespace platform {

struct CachedGlyph;
class Font;
class InlinePictures;
struct Glyph;
class TextLayout;
struct TextFormat;

/// A widget that shows text. Its local scale is its font size, and its pivot also aligns its lines.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };
    enum class ColorMode { Solid, Gradient };
    /// Whether emoji keep their own colours, or are tinted like the letters.
    enum class SymbolStyle { Uncolored, Colored };

    static void describe(Description<Label>& type);

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// Whether it stands turned half round from where it was laid, as a column of characters keeps upright.
    bool isTurnedUpright() const { return m_isTurnedUpright; }

    /// The text as it is shown: without colour codes, and with a line break wherever it wraps.
    std::string processedText();

    /// The standard font unless another is set.
    Shared<Font> font() const;
    void setFont(Shared<Font> font) { m_font = std::move(font); }

    /// Pictures drawn in place of some of its emoji, as a rich text draws them; none keeps every emoji.
    const Shared<const InlinePictures>& inlinePictures() const { return m_inlinePictures; }
    void setInlinePictures(Shared<const InlinePictures> pictures);

    /// The printed size in font sizes; 1 by 1 for an empty text.
    Vec2 relativeSize() override;
    /// With shrinkToFit, sets the scale now rather than in the next frame.
    void fit();
    /// Goes back to the font size that it was made with, or as near to it as shrinkToFit allows.
    void makePixelPerfect() override;
    /// The font size that it was made with, which shrinkToFit lowers its scale from.
    float naturalFontSize() const { return m_naturalSize > 1 ? m_naturalSize : 1; }
    /// The font size that its text is laid out at: with shrinkToFit, as far as it shrank to fit; an animation that
    /// scales the label afterwards leaves it as it is.
    float laidOutFontSize();
    void markChanged() override { m_typeset = nullptr; }
    void fill(WidgetGeometry& geometry) override;
    void draw(DrawList& list) override;

    /// The text wraps at this width and loses the lines beyond this height and count; 0 is no limit.
    int lineWidth = 0;
    int lineHeight = 0;
    int maxLineCount = 0;
    /// Lowers the local scale until the text keeps within those limits.
    bool shrinkToFit = false;
    /// With shrinkToFit, a text that the label keeps room for: its own is shown no larger than that one would fit, so
    /// that labels kept for the same text show theirs at one size, and a text that grows to it keeps that size.
    std::string roomFor;
    /// A column that lies across the screen stands as a row, its characters at this share of their size: a wheel
    /// whose slice is too narrow at the row's lean for all of it lowers it. 1 draws them as laid.
    float rowScale = 1;
    /// The width of the row, in the label's own units and at the characters' laid size, that the column stood as when
    /// it was last drawn; 0 where it stood as a column or is no column.
    float rowWidth() const { return m_standing.rowWidth; }
    /// A column that lies across the screen stands, in place of one row, as its groups of digits, each a row, one under
    /// another: a wheel whose slice is too narrow at the row's lean for one row sets its figure so. Nothing changes for
    /// a column of one group.
    bool groupedRow = false;
    /// Where it stands in its groups, they stand moved by this much from the column's middle, in its own units: a wheel
    /// stands them further out along their spoke, where the slice is wider.
    Vec2 groupedShift;
    /// The width and height, in the label's own units and at the characters' laid size, that the column stands as in
    /// its groups where it lies across, whether it was drawn so or not; 0 by 0 where it has fewer than two groups or
    /// stands upright, as it was last drawn.
    Vec2 groupedSize() const { return m_standing.groupedSize; }
    /// Each row of its groups, the first first: its width, and how far below the middle of them all it stands, in the
    /// same units; none where it has no groups to stand in.
    const List<Vec2>& groupedLines() const { return m_standing.groupedLines; }
    /// Whether it was last drawn as its groups, one under another.
    bool isGrouped() const { return m_standing.isGrouped; }
    /// The share of their laid size that its characters were last drawn at: `rowScale` for a row or its groups, 1
    /// otherwise.
    float drawnScale() const { return m_drawnScale; }
    /// The middle of a column's characters, stacked, in a row or in its groups before `groupedShift`, as it was last
    /// drawn, in the label's own units, and how far its first character's middle stood from its last's.
    Vec2 columnMiddle() const { return m_standing.middle; }
    float columnLength() const { return m_standing.length; }
    /// Measures a column as it stands now, as its next draw would, for what the measures above tell: a wheel fits its
    /// prizes before they are drawn, and one that has turned since its last draw may have come to lie across.
    void measureStanding();
    /// Added between lines.
    int lineSpacing = 0;
    /// Whether "[rrggbb]" and "[-]" change the colour.
    bool supportEncoding = true;
    SymbolStyle symbolStyle = SymbolStyle::Uncolored;

    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();
    Vec2 effectDistance = Vec2::one();

    /// A gradient runs down each line from color() through the steps to the end colour.
    ColorMode colorMode = ColorMode::Solid;
    Color endGradientColor;
    List<GradientStep> gradientSteps;
    /// These stretch the gradient and move it down, in heights of the capitals.
    float gradientScale = 1;
    float gradientOffset = 0;
    /// Takes the place of all the gradient's colours.
    std::optional<Color> gradientOverrideColor;

protected:
    void onCreate() override;
    /// Others read the shrunken scale, so it must not wait until the label is drawn.
    void update() override
    {
        fit();
        keepColumnUpright();
    }
    Shared<Material> drawingMaterial() override;

    /// Where a column's character was printed: its first quad among the letters and the pictures, its middle and its
    /// width.
    struct StandingCharacter {
        int firstQuad = 0;
        int firstPicture = 0;
        Vec2 middle;
        float width = 0;
        /// How far the character's baseline stands above where a capital of its size has it, about the middle of its
        /// line: a figure's separator, whose ink the column centres on its short line, stands on the digits' foot in a
        /// row only once lowered by it.
        float lift = 0;
    };
    /// Appends the text alone, and to `pictures` the pictures drawn in place of its emoji.
    void print(WidgetGeometry& geometry, WidgetGeometry& pictures);
    /// The picture drawn in place of an emoji, placed from the glyph's pen; none for a glyph without one.
    CachedGlyph pictureFor(const Glyph& glyph);
    /// Turns each character of a column upright on the screen about its own middle, in the order that the column
    /// reads.
    void standUpright(const List<StandingCharacter>& standing, WidgetGeometry& geometry, WidgetGeometry& pictures);
    /// Puts displaced copies under the quads from `firstVertex` on: one for a shadow, four for an outline.
    void applyEffect(WidgetGeometry& geometry, int firstVertex, Effect effect, Vec2 distance, Color color);

private:
    struct Typeset;

    /// A text written one character a line, as a wheel's slice writes its prize along its spoke, turns half round about
    /// its middle wherever what it stands on has turned it to read out of order (see ColumnText.h); its characters are
    /// drawn upright however it stands.
    void keepColumnUpright();
    const TextLayout& layout();
    TextFormat format();
    float naturalSize();
    List<GradientStep> gradient() const;

    std::string m_text;
    Shared<Font> m_font;
    float m_naturalSize = 0;
    Shared<Typeset> m_typeset;
    GlyphSizer m_sizer;
    Shared<const InlinePictures> m_inlinePictures;
    bool m_isTurnedUpright = false;
    Vec3 m_turnShift;
    /// How a column stood when it was last printed or measured; its turn is 0 for a text that is no column.
    column::Standing m_standing;
    float m_drawnScale = 1;
};

ENUM_NAMES(Label::Effect, None, Shadow, Outline);
ENUM_NAMES(Label::ColorMode, Solid, Gradient);
ENUM_NAMES(Label::SymbolStyle, Uncolored, Colored);

} // namespace platform
