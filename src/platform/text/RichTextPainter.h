#pragma once

#include "platform/text/GlyphCache.h"
#include "platform/text/RichTextMesh.h"
#include "platform/widgets/WidgetGeometry.h"

namespace platform {

/// Turns a laid-out rich text into quads, one layer at a time: underlay, outline, letters.
class RichTextPainter {
public:
    RichTextPainter(const RichTextMesh& mesh, const GlyphSizer& sizer, WidgetGeometry& geometry);

    /// The whole text in one colour, moved by `offset` font sizes.
    void paintSilhouette(Color color, GlyphEffect effect, Vec2 offset = {});
    void paintLetters(const CornerColors& colors);
    /// Takes every glyph from the glyph cache's newest page, rasterising again those that lie only on older ones.
    void gatherOnOnePage() { m_isGathering = true; }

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
    CornerColors colorsOf(const PlacedCharacter& character, Rect area, const CornerColors& colors) const;

    const RichTextMesh& mesh;
    const GlyphSizer& sizer;
    WidgetGeometry& geometry;
    float capHeight;
    bool m_isGathering = false;
};

} // namespace platform
