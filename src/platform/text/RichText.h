#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Transform.h"
#include "platform/text/ColumnText.h"
#include "platform/text/GlyphSizer.h"
#include "platform/widgets/PanelLink.h"
#include "platform/widgets/Pivot.h"

namespace platform {

class Camera;
class FieldSource;
class Font;
class InlinePictures;
class Material;
struct RichTextMesh;

/// The point of a text box that lies at its object's origin. The first nine are numbered as Pivot.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight, Custom };
ENUM_NAMES(TextAnchor, TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight, Custom);

/// A custom anchor counts as the centre.
constexpr Pivot pivotOf(TextAnchor anchor)
{
    return anchor >= TextAnchor::TopLeft && anchor < TextAnchor::Custom ? static_cast<Pivot>(anchor) : Pivot::Center;
}

/// The colours at the corners of each letter.
struct CornerColors {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    static constexpr CornerColors vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    /// [top, bottom], or all four.
    static CornerColors fromData(const FieldSource& source);

    bool operator==(const CornerColors&) const = default;
};

/// Where the layout put one character of a rich text.
struct CharacterInfo {
    std::string character;
    bool isVisible = false;
    /// Its four vertices, if it is visible: top left, top right, bottom right, bottom left.
    int vertexIndex = 0;
    Vec3 topLeft;
    Vec3 topRight;
    Vec3 bottomLeft;
    Vec3 bottomRight;
    float baseline = 0;
};

/// Text in a box, with the tags color, b, i, u, size, mspace and link, a true outline and a soft shadow. It is no
/// widget: its size is `fontSize`, in the units of its object.
class RichText : public Component, public Drawable {
public:
    /// The bits of `fontStyle`.
    enum Style { Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16, Strikethrough = 64 };

    static void describe(Description<RichText>& type);

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    /// The standard font unless another is set.
    Shared<Font> font() const;
    void setFont(Shared<Font> font) { m_font = std::move(font); }

    /// With `autoSize`, the size that was found to fit.
    float fontSize();
    void setFontSize(float size) { m_fontSize = size; }
    /// Where `autoSize` starts from.
    float largestFontSize() const { return maxFontSize > 0 ? maxFontSize : m_fontSize; }

    /// Where the text lies in its box; at the anchor unless set.
    Pivot alignment() const { return m_alignment.value_or(pivotOf(anchor)); }
    void setAlignment(Pivot alignment) { m_alignment = alignment; }

    /// Whether the letters take their colours from `gradient`; so when a template gives one, unless set.
    bool isGradient() const { return m_isGradient.value_or(m_gradient.has_value()); }
    void setIsGradient(bool on) { m_isGradient = on; }
    CornerColors gradient() const { return m_gradient.value_or(CornerColors{}); }
    void setGradient(CornerColors colors);

    /// Pictures drawn in place of some of its emoji; none keeps every emoji.
    const Shared<const InlinePictures>& inlinePictures() const { return m_inlinePictures; }
    void setInlinePictures(Shared<const InlinePictures> pictures);

    /// Holds the properties of TextMaterial.h. Each text has its own until it is given another's, or none.
    Shared<Material> sharedMaterial();
    void setSharedMaterial(Shared<Material> material);

    /// Lays the text out anew, which undoes all changes to its vertices.
    void forceUpdate() { m_mesh = nullptr; }
    /// Of the printed text, in its own space.
    Bounds bounds();
    int lineCount();
    /// The text without its tags.
    std::string plainText();

    int characterCount() { return characters().count(); }
    const List<CharacterInfo>& characters();
    /// Changes show at the next draw, and last until the text is laid out again.
    List<Vec3>& vertices();
    /// The vertices as they are drawn: those of a column's characters stood upright on the screen and in the order
    /// that the column reads, however it is turned, and a row lowered by `rowScale`.
    List<Vec3> drawnVertices();

    /// A column that lies across the screen stands as a row, its characters at this share of their size about the
    /// row's middle: a wheel whose slice is too narrow at the row's lean for all of it lowers it. 1 draws them as laid.
    float rowScale = 1;
    /// Measures a column as it stands now, as its next draw would, for what the measures below tell: a wheel fits its
    /// prizes before they are drawn, and one that has turned since its last draw may have come to lie across.
    void measureStanding() { drawnVertices(); }
    /// The width of the row, in font sizes and at the characters' laid size, that the column stood as when it was last
    /// measured; 0 where it stood as a column or is no column.
    float rowWidth() const { return m_standing.rowWidth; }
    /// The middle of a column's characters as they stood, stacked or in a row, in its object's own units, and how far
    /// its first character's middle stood from its last's, in font sizes.
    Vec2 columnMiddle() const { return m_standing.middle; }
    float columnLength() const { return m_standing.length; }
    /// The share of their laid size that its characters were last drawn at: `rowScale` for a row or its groups, 1
    /// otherwise.
    float drawnScale() const { return m_drawnScale; }
    /// A column that lies across the screen stands, in place of one row, as its groups of digits, each a row, one under
    /// another: a wheel whose slice is too narrow at the row's lean for one row sets its figure so. Nothing changes for
    /// a column of one group.
    bool groupedRow = false;
    /// Where it stands in its groups, they stand moved by this much from the column's middle, in its object's units: a
    /// wheel stands them further out along their spoke, where the slice is wider.
    Vec2 groupedShift;
    /// Each row of its groups, the first first: its width, and how far below the middle of them all it stands, in font
    /// sizes and at the characters' laid size, whether it was drawn so or not; none where it has no groups to stand in
    /// as it was last measured. And the width and height that they take.
    const List<Vec2>& groupedLines() const { return m_standing.groupedLines; }
    Vec2 groupedSize() const { return m_standing.groupedSize; }
    /// Whether it was last drawn as its groups, one under another.
    bool isGrouped() const { return m_standing.isGrouped; }

    /// The number of the link under a screen point, counted in the order of the text, or -1.
    int linkAt(Vec2 screenPoint, const Ref<Camera>& camera);
    /// The value of each link tag.
    const List<std::string>& links();

    void draw(DrawList& list) override;

    /// A side of 0 is as large as the text.
    Vec2 boxSize;
    TextAnchor anchor = TextAnchor::Middle;
    bool wordWrap = true;
    /// Takes the largest size at which the text fits the box. A largest size of 0 stands for the font size.
    bool autoSize = false;
    float minFontSize = 8;
    float maxFontSize = 0;

    int fontStyle = Normal;
    bool parsesTags = true;
    bool kerning = true;
    /// In hundredths of the font size.
    float characterSpacing = 0;
    float lineSpacing = 0;
    float paragraphSpacing = 0;

    /// In font sizes.
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    /// Ordered with widgets.
    int depth = 0;
    /// Drawn over all else that its camera shows.
    bool isOverlay = false;
    /// These two are kept for those that copy settings. Glyphs are never cropped, and sizes never depend on the camera.
    bool extraPadding = false;
    bool isOrthographic = true;

protected:
    void onParentChanged() override { m_panel.forget(); }
    void onDisable() override;

private:
    RichTextMesh& mesh();

    std::string m_text;
    Color m_color;
    Shared<Font> m_font;
    float m_fontSize = 48;
    std::optional<Pivot> m_alignment;
    std::optional<bool> m_isGradient;
    std::optional<CornerColors> m_gradient;

    /// What a template says of the underlay, in font sizes. It goes into the material when that is made.
    std::optional<Vec2> m_shadow;
    Color m_shadowColor{0, 0, 0, 0.6f};
    float m_shadowSoftness = 0;
    Shared<Material> m_material;
    bool m_hasChosenMaterial = false;

    Shared<const InlinePictures> m_inlinePictures;

    Shared<RichTextMesh> m_mesh;
    GlyphSizer m_sizer;
    PanelLink m_panel;

    column::Standing m_standing;
    float m_drawnScale = 1;
};

} // namespace platform
