#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/List.h"
#include "platform/render/Image.h"

#include <memory>
#include <vector>

namespace platform {

class FieldSource;

/// A picture that can be drawn. Its pixels are made only when they are first needed, so a run that draws nothing
/// rasterises nothing. Texture points run from (0, 0) at the bottom left to (1, 1).
class Texture : public Counted {
public:
    using Painter = Delegate<Image()>;
    /// Paints the picture at any size asked for, in proportion.
    using SizedPainter = Delegate<Image(PixelSize raster)>;
    /// Makes the texture of a name, or gives an empty handle when the name is not one of its own.
    using Source = Shared<Texture> (*)(const std::string& name);

    /// One live texture, for reports of memory use.
    struct Report {
        std::string name;
        PixelSize size;
        /// What its pixels take once uploaded.
        int64_t bytes = 0;
    };

    Texture(PixelSize size, Painter painter);
    ~Texture() override;

    /// Every texture that exists now, in the order in which they were made.
    static List<Report> liveTextures();

    static Shared<Texture> fromImage(Image image);
    /// From the contents of a PNG, JPEG or SVG file; empty when they are none of these.
    static Shared<Texture> tryFromBytes(std::string bytes, std::string name = {});
    /// The same, but with a logged error and the placeholder.
    static Shared<Texture> fromBytes(std::string bytes, std::string name = {});
    /// Drawn from SVG text, at `size` unless a canvas asks for another; see isScalable().
    static Shared<Texture> fromSvg(std::string text, PixelSize size);
    static Shared<Texture> painted(PixelSize size, Painter painter);
    /// Painted at `size` unless a canvas asks for another; see isScalable().
    static Shared<Texture> paintedAtAnySize(PixelSize size, SizedPainter painter);
    /// White, as opaque as `coverage` says, a byte for each pixel in rows from the top. The bytes are read where they
    /// lie, so that the picture is made only for those who ask for image(); after a change, call repaint().
    static Shared<Texture> fromCoverage(PixelSize size, std::shared_ptr<const std::vector<uint8_t>> coverage);
    static Shared<Texture> white();

    /// The one texture of a name: a content file (".png", ".jpg" or ".svg" may be left out), else what a source makes.
    static Shared<Texture> tryFind(const std::string& name);
    /// The same, but with a logged error and the placeholder.
    static Shared<Texture> find(const std::string& name);
    /// In a template, a texture is given by its name.
    static Shared<Texture> fromData(const FieldSource& source);
    /// Forgets the named textures that nothing uses.
    static void releaseUnused();
    /// See REGISTER_TEXTURE_SOURCE.
    static bool addSource(Source source);

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    PixelSize size() const { return m_size; }

    const Image& image() const;
    /// For changing the pixels in place. They are uploaded again before they are next drawn.
    Image& edit();
    void setImage(Image image);
    bool hasPixels() const { return m_image.has_value(); }
    /// The bytes of a texture made from coverage, else null.
    const uint8_t* coverage() const { return m_coverage ? m_coverage->data() : nullptr; }
    /// For a painter whose picture has changed: the pixels are let go, to be painted anew when next asked, and what was
    /// uploaded of them is uploaded again.
    void repaint();
    /// Lets go of the pixels if they can be painted again, as a texture read from a file or painted by a source can,
    /// so that an uploaded copy is the only one kept. image() paints them again when it is next asked.
    void releasePixels() const;

    /// Whether the picture is drawn from SVG or by a painter of any size, so that a canvas can have it painted at the
    /// size it is shown at rather than at size().
    bool isScalable() const { return m_sizedPainter && m_painter; }
    /// The picture painted afresh at `raster`, kept nowhere. At size(), or for a texture that cannot be scaled, it is
    /// image().
    Image imageAt(PixelSize raster) const;

    /// No two textures of a run have the same id.
    uint64_t id() const { return m_id; }
    int revision() const { return m_revision; }
    /// Says that a new texture has taken this one's place, as a page of glyphs does when it grows: what a frame drew
    /// from this one, it draws from the new one once gathered again.
    void setReplaced() { m_isReplaced = true; }
    bool isReplaced() const { return m_isReplaced; }

    std::string name;
    /// Whether texture points outside 0 to 1 repeat the picture; otherwise its edge is stretched.
    bool repeats = true;

private:
    PixelSize m_size;
    uint64_t m_id;
    int m_revision = 0;
    bool m_isReplaced = false;
    mutable Painter m_painter;
    mutable std::optional<Image> m_image;
    std::shared_ptr<const std::vector<uint8_t>> m_coverage;
    SizedPainter m_sizedPainter;
};

} // namespace platform

/// Lets a function `Shared<Texture>(const std::string& name)` supply generated textures to Texture::find().
#define REGISTER_TEXTURE_SOURCE(function)                                                                              \
    [[maybe_unused]] static const bool function##IsTextureSource = ::platform::Texture::addSource(function)
