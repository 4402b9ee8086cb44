#pragma once

#include "platform/text/GlyphCache.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/WidgetGeometry.h"

namespace platform {

/// Everything beside the text itself that decides where a rich text's characters go.
struct RichTextSettings {
    Shared<Font> font;
    /// With a smallest size, its font size is the largest that is tried.
    TextFormat format;
    std::optional<float> smallestSize;
    Pivot anchor = Pivot::Center;
    Pivot alignment = Pivot::Center;
    int fontStyle = RichText::Normal;
    bool parsesTags = true;

    bool operator==(const RichTextSettings&) const = default;
};

/// What a rich text's quads are painted with, beside its layout and its place on the screen's pixels.
struct RichTextLook {
    /// A silhouette under the letters, moved by `underlayOffset` font sizes; none if its colour is empty.
    std::optional<Color> underlayColor;
    GlyphEffect underlay;
    Vec2 underlayOffset;
    float outlineWidth = 0;
    Color outlineColor;
    CornerColors letters;

    bool operator==(const RichTextLook& other) const;
};

/// The quads last painted from a layout, with what they were painted from.
struct PaintedText {
    RichTextLook look;
    GlyphSizer sizer;
    /// The layout's vertices then, which effects may have moved since.
    List<Vec3> vertices;
    WidgetGeometry geometry;
    /// The glyph pages that the quads are drawn from, and how many of each page's pixels they draw.
    List<Shared<Texture>> pages;
    List<long> pageAreas;
};

/// A rich text as it is laid out, in its own space.
struct RichTextMesh {
    RichTextMesh(std::string text, RichTextSettings settings);

    /// The stretch of its line that a character takes up.
    Rect cellOf(const PlacedCharacter& character) const;

    std::string text;
    RichTextSettings settings;
    float fontSize = 0;
    TextLayout layout;
    /// Where the layout's own origin lies.
    Vec2 origin;
    Rect printedArea;
    List<std::string> links;
    List<CharacterInfo> characters;
    List<Vec3> vertices;
    /// Painting is the most of drawing a text, so its quads are kept while nothing that they come from changes.
    std::optional<PaintedText> painted;

private:
    StyledText styledText() const;
    void placeInBox();
    void addCharacter(const PlacedCharacter& character);
};

} // namespace platform
