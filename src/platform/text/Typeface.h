#pragma once

#include "platform/text/Glyph.h"
#include "platform/text/GlyphBitmap.h"

#include <map>
#include <string_view>

struct _TTF_Font;

namespace platform {

/// One font file: measures its glyphs once and draws them at any pixel size.
class Typeface {
public:
    /// The typeface of a file, opened on first use. One that cannot be read logs an error and draws boxes.
    static Typeface& open(const std::string& path);

    explicit Typeface(const std::string& path);
    Typeface(const Typeface&) = delete;

    bool isLoaded() const { return measuringFont != nullptr; }
    bool provides(char32_t codePoint) const;
    float capHeight();

    /// The glyph of one character or emoji sequence.
    const Glyph& glyph(std::string_view text);
    float kerning(const Glyph& first, const Glyph& second);
    GlyphBitmap draw(const Glyph& glyph, float pixelSize);
    /// A colour glyph as large as the file holds it, without margins. Good until the next call.
    const GlyphBitmap& picture(const Glyph& glyph);
    /// What the pictures kept for drawing again take.
    size_t keptPictureBytes() const { return pictureBytes; }

    /// The pictures of colour glyphs are kept for drawing them again at other sizes, those used longest ago let go
    /// beyond this: each machine and dialog brings emoji of its own, some 70 KB each as the file holds them.
    static constexpr size_t pictureBytesLimit = 2 << 20;

private:
    Glyph measure(std::string_view text);
    int shapedWidth(const std::string& text) const;
    GlyphBitmap drawOutline(const Glyph& glyph, float pixelSize);
    GlyphBitmap drawPicture(const Glyph& glyph, float pixelSize);

    std::string path;
    _TTF_Font* measuringFont = nullptr;
    _TTF_Font* drawingFont = nullptr;
    int drawingSize = 0;
    bool holdsPictures = false;
    std::map<std::string, Glyph, std::less<>> glyphs;
    std::map<std::pair<const Glyph*, const Glyph*>, float> kernings;
    struct KeptPicture {
        GlyphBitmap bitmap;
        long lastUse = 0;
    };
    std::map<const Glyph*, KeptPicture> pictures;
    size_t pictureBytes = 0;
    long pictureUses = 0;
};

} // namespace platform
