#pragma once

#include "platform/render/FieldLook.h"
#include "platform/render/Shader.h"
#include "platform/render/backend/Canvas.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

/// 32-bit pixels, 0xAARRGGBB, with `pitch` pixels from the start of one row to the next.
struct PixelPlane {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    bool operator==(const PixelPlane&) const = default;
};

/// A rectangle of one colour, already cut to its clip. `isOpaque` replaces what is below without blending.
struct PixelFill {
    CanvasRect area;
    Pixel color;
    Blending blending = Blending::Alpha;
    bool isOpaque = false;

    bool operator==(const PixelFill&) const = default;
};

/// A rectangle of a texture, scaled with linear filtering to `place`, tinted, and cut to `clip`.
///
/// The software renderer cuts a scaled picture in one of two ways, and the result shows which: whole, where the place
/// is scaled first and then cut (`isCutAfterScaling`), or with its source rounded to whole texels once cut.
struct PixelCopy {
    PixelPlane source;
    CanvasRect from;
    CanvasRect place;
    CanvasRect clip;
    Pixel tint{255, 255, 255, 255};
    Blending blending = Blending::Alpha;
    bool mirrorsX = false;
    bool mirrorsY = false;
    bool isCutAfterScaling = false;

    bool operator==(const PixelCopy&) const = default;
};

/// A triangle, each corner in half pixels, with its own colour and, if textured, its texel.
struct PixelTriangle {
    struct Corner {
        int x = 0;
        int y = 0;
        Pixel color;
        int column = 0;
        int row = 0;

        bool operator==(const Corner&) const = default;
    };

    std::array<Corner, 3> corners;
    PixelPlane source;
    CanvasRect clip;
    Blending blending = Blending::Alpha;

    bool operator==(const PixelTriangle&) const = default;
};

/// One byte a texel, with `pitch` bytes from the start of one row to the next.
struct LevelPlane {
    const uint8_t* levels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    bool operator==(const LevelPlane&) const = default;
};

/// A triangle of a distance field, drawn in its corners' colours where the field, filtered between texels, reaches the
/// edge of `look`. Corners are in canvas pixels and in texels of the field.
struct PixelField {
    /// Their texture points count texels of the field.
    std::array<CanvasVertex, 3> corners;
    LevelPlane source;
    CanvasRect clip;
    Blending blending = Blending::Alpha;
    FieldLook look;

    bool operator==(const PixelField&) const = default;
};

/// What a shape's pixels come from, beside where they lie: a picture and its revision.
struct PixelSource {
    uint64_t picture = 0;
    int revision = 0;

    bool operator==(const PixelSource&) const = default;
};

/// Pictures scaled once and kept, for a painter that draws the same frame over and over: a picture drawn at one size
/// from the same texels in more than one frame is scaled once, in blocks as its draws reach them, and later draws copy
/// those as they would an unscaled picture, to the same pixels. A picture not drawn for a while is let go, and its
/// blocks stay within a number of bytes: past that, what they miss is scaled afresh at each draw.
class ScaledPictures {
public:
    explicit ScaledPictures(int64_t mostBytes = defaultBytes)
        : m_mostBytes(mostBytes)
    {
    }

    static constexpr int64_t defaultBytes = 8 << 20;
    /// What a painter keeps for a target of this many pixels: as many as it has, at four bytes each. The frames that
    /// come back to a picture paint no more of the screen than the screen, and a lobby at rest in a window at 1280x720
    /// kept 5 to 8 MiB under a limit of 8, most of it places that the last few frames had not painted.
    static int64_t bytesFor(int64_t pixels) { return pixels * static_cast<int64_t>(sizeof(uint32_t)); }
    /// A picture not drawn in this many frames is let go.
    static constexpr long framesKept = 60;
    /// The side of the blocks in which a picture is scaled and kept.
    static constexpr int blockSide = 64;

    /// Which picture, where on its page and at what size, scaled from `from` of `texels`.
    struct Key {
        PixelSource source;
        const uint32_t* texels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        CanvasRect from;
        PixelSize size;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A picture kept at its size, as blocks of `blockSide` texels a side from its top left, row by row; those at its
    /// right and bottom edges are cut to it. A block is empty until first drawn, and stays so if it is all clear,
    /// which paints nothing; one not drawn for a while is emptied again, so that a large picture of which frames
    /// paint a few places keeps those alone.
    struct Picture {
        std::vector<std::unique_ptr<uint32_t[]>> blocks;
        std::vector<bool> isClear;
        /// The frame that last drew each block.
        std::vector<long> blockFrames;
        int blockColumns = 0;
        int64_t bytes = 0;
        long firstFrame = 0;
        long lastFrame = 0;
    };

    /// The picture kept for the key, or null in the first frame that draws it: a picture scaled once, as while it
    /// grows, is not worth keeping.
    Picture* find(const Key& key);
    /// Whether a block of this size can be kept, making room if need be: not where the bytes allowed are taken by
    /// pictures that the last two frames drew.
    bool hasRoomFor(PixelSize blockSize);
    /// Keeps a block of the picture, which must have room unless it is all clear.
    void keepBlock(Picture& picture, size_t block, PixelSize blockSize, const uint32_t* pixels);
    /// The block of the picture to paint from, or null where it is not kept; marks it drawn.
    uint32_t* block(Picture& picture, size_t block)
    {
        picture.blockFrames[block] = m_frame;
        return picture.blocks[block].get();
    }
    /// Ends a frame: what was not drawn for a while is let go, and with `isNewScreen`, all that this frame did not
    /// draw, since the screen whose frames drew it has gone.
    void endFrame(bool isNewScreen = false);
    void clear();

    int64_t bytes() const { return m_bytes; }
    int64_t mostBytes() const { return m_mostBytes; }
    /// How many pictures are kept, with a block or more.
    size_t pictureCount() const;

private:
    using Pictures = std::unordered_map<Key, Picture, KeyHash>;
    void emptyOut(Picture& picture);

    Pictures m_pictures;
    int64_t m_mostBytes = 0;
    int64_t m_bytes = 0;
    long m_frame = 1;
    /// The frame that last found no room, which finds none again until it ends.
    long m_fullFrame = 0;
};

/// What fields painted in one colour cover of each pixel, kept for a painter that draws the same frame over and over: a
/// triangle of a field drawn alike in more than one frame keeps a byte for each pixel of its bounds, and later draws
/// blend its colour by that alone, to the same pixels, where each would filter the field and find its edge again. What
/// is not drawn for a while is let go, and what is kept stays within a number of bytes.
class FieldCoverage {
public:
    explicit FieldCoverage(int64_t mostBytes = defaultBytes)
        : m_mostBytes(mostBytes)
    {
    }

    static constexpr int64_t defaultBytes = 2 << 20;
    static constexpr long framesKept = ScaledPictures::framesKept;
    /// A byte for each pixel of the target: what one screen's texts cover.
    static int64_t bytesFor(int64_t pixels) { return pixels; }

    struct Key {
        PixelField field;
        PixelSource source;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Coverage {
        std::unique_ptr<uint8_t[]> levels;
        int64_t bytes = 0;
        long firstFrame = 0;
        long lastFrame = 0;
    };

    /// What is kept for the key, or null in the first frame that draws it; its levels are empty until kept.
    Coverage* find(const Key& key);
    /// Whether the coverage of these bounds can be kept, making room if need be as `ScaledPictures` does.
    bool hasRoomFor(const CanvasRect& bounds);
    /// Takes room for the coverage of the bounds, all none, to be filled in.
    void keep(Coverage& coverage, const CanvasRect& bounds);
    /// As `ScaledPictures::endFrame`.
    void endFrame(bool isNewScreen = false);
    void clear();

    int64_t bytes() const { return m_bytes; }
    int64_t mostBytes() const { return m_mostBytes; }
    size_t coverageCount() const;

private:
    std::unordered_map<Key, Coverage, KeyHash> m_coverages;
    int64_t m_mostBytes = 0;
    int64_t m_bytes = 0;
    long m_frame = 1;
    long m_fullFrame = 0;
};

/// Paints into `target` the pixels of `within` that the shape covers, in the very arithmetic of SDL's software
/// renderer, so that a frame painted here in bands matches one painted there pixel for pixel. Each pixel comes out the
/// same whatever `within` is, so a frame can be painted in parts: the bands of the painting threads, or only where it
/// changed.
void paintPixels(const PixelPlane& target, const PixelFill& fill, const CanvasRect& within);
void paintPixels(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within);
/// The same, taking a scaled picture from those kept, whose texels are those of `source`, where one is kept.
void paintPixels(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within, ScaledPictures& scaled,
    PixelSource source);
void paintPixels(const PixelPlane& target, const PixelTriangle& triangle, const CanvasRect& within);
/// A field has no counterpart in the software renderer: it is painted only here, in the same blending arithmetic.
void paintPixels(const PixelPlane& target, const PixelField& field, const CanvasRect& within);
/// The same, with what a field in one colour covers kept, for a field whose levels are those of `source`.
void paintPixels(const PixelPlane& target, const PixelField& field, const CanvasRect& within, FieldCoverage& kept,
    PixelSource source);

/// Every pixel that painting the shape may change lies in this rectangle of `target`.
CanvasRect pixelsReached(const PixelPlane& target, const PixelFill& fill);
CanvasRect pixelsReached(const PixelPlane& target, const PixelCopy& copy);
CanvasRect pixelsReached(const PixelPlane& target, const PixelTriangle& triangle);
CanvasRect pixelsReached(const PixelPlane& target, const PixelField& field);

} // namespace platform
