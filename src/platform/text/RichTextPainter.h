#pragma once

#include "platform/text/GlyphCache.h"
#include "platform/text/RichTextMesh.h"
#include "platform/widgets/WidgetGeometry.h"

namespace platform {

class InlinePictures;

/// Turns a laid-out rich text into quads, one layer at a time: underlay, outline, letters.
class RichTextPainter {
public:
    /// The characters that `inlinePictures` has a picture of are drawn as that picture, in their place, and cast no
    /// outline or underlay: the picture brings its own.
    RichTextPainter(const RichTextMesh& mesh, const GlyphSizer& sizer, WidgetGeometry& geometry,
        const InlinePictures* inlinePictures = nullptr);

    /// The whole text in one colour, moved by `offset` font sizes.
    void paintSilhouette(Color color, GlyphEffect effect, Vec2 offset = {});
    void paintLetters(const CornerColors& colors);
    /// Takes every glyph from the glyph cache's newest page, rasterising again those that lie only on older ones.
    void gatherOnOnePage() { m_isGathering = true; }
    /// The pictures drawn in place of characters.
    List<Shared<Texture>> pictures() const;

private:
    /// Where a glyph's pen stands, and what one font size to the right and upwards is from there.
    struct Frame {
        Vec3 pen;
        Vec3 across;
        Vec3 up;
    };

    Frame frameOf(int index) const;
    CachedGlyph rasterOf(const PlacedCharacter& character, GlyphEffect effect, FieldLook look) const;
    FieldLook lookOf(const PlacedCharacter& character, GlyphEffect effect) const;
    void addGlyph(const Frame& frame, const CachedGlyph& raster, const CornerColors& colors, FieldLook look);
    void addUnderline(int index, Color color, float growth, Vec2 offset);
    void addStrikethrough(int index, Color color, float growth, Vec2 offset);
    /// A line along the character's run of the text, whose top lies `rise` font sizes above the baseline and which is
    /// `thickness` font sizes thick.
    void addLine(int index, float rise, float thickness, Color color, float growth, Vec2 offset);
    void addPicture(int index, Color tint);
    CornerColors colorsOf(const PlacedCharacter& character, Rect area, const CornerColors& colors) const;

    const RichTextMesh& mesh;
    const GlyphSizer& sizer;
    WidgetGeometry& geometry;
    float capHeight;
    /// Outlives the painter, which paints within one call; none where the text has no pictures.
    const InlinePictures* m_inlinePictures = nullptr;
    /// One for each character, empty where it is drawn as its glyph.
    List<Shared<Texture>> m_pictures;
    bool m_isGathering = false;
};

} // namespace platform
