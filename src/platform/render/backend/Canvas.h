#pragma once

#include "platform/base/Handles.h"
#include "platform/render/FieldLook.h"
#include "platform/render/Image.h"
#include "platform/render/Shader.h"
#include "platform/render/backend/PagePlaces.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class ChangedAreas;
class GlFieldPass;
class PixelBands;
class Texture;

/// A corner of a triangle on the canvas. Both the position and the texture point count from the top left.
struct CanvasVertex {
    float x = 0;
    float y = 0;
    Pixel color;
    float u = 0;
    float v = 0;

    bool operator==(const CanvasVertex&) const = default;
};

CanvasVertex blend(const CanvasVertex& from, const CanvasVertex& to, float t);

/// A rectangle of canvas pixels, from the top left.
struct CanvasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CanvasRect&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(const CanvasRect& other) const;
    /// The same as the intersection not being empty; the canvas asks it of every pair of shapes and changes.
    bool overlaps(const CanvasRect& other) const
    {
        return width > 0 && height > 0 && other.width > 0 && other.height > 0 && x < other.x + other.width
            && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    CanvasRect intersection(const CanvasRect& other) const
    {
        const int left = x > other.x ? x : other.x;
        const int top = y > other.y ? y : other.y;
        const int right = x + width < other.x + other.width ? x + width : other.x + other.width;
        const int bottom = y + height < other.y + other.height ? y + height : other.y + other.height;
        return {left, top, right - left, bottom - top};
    }
    /// The smallest rectangle that holds both; an empty one holds nothing.
    CanvasRect united(const CanvasRect& other) const;
};

/// What triangles are painted with. Triangles of the same brush go out as one batch, also when others come between
/// them, as long as nothing in between touches the same pixels.
struct Brush {
    const Texture* texture = nullptr;
    bool isGrey = false;
    Blending blending = Blending::Alpha;
    CanvasRect clip;
    /// Where the texture holds a distance field.
    FieldLook field;

    bool operator==(const Brush&) const = default;
};

/// Paints flat triangles into a window or into memory, and keeps the textures that this needs uploaded.
class Canvas {
public:
    /// Paints into memory with the software renderer. In bands, the canvas paints what it can itself, over several
    /// threads, to the same pixels; otherwise SDL paints it all.
    explicit Canvas(PixelSize size, bool paintsInBands = true);
    /// Paints in bands straight into pixels that another keeps, such as a window's, which must outlive the canvas.
    explicit Canvas(SDL_Surface& pixels);
    /// Takes over the renderer of a window.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    PixelSize size() const;
    SDL_Renderer* renderer() const { return m_target; }
    /// The pixels of a canvas in memory, or null.
    SDL_Surface* surface() const { return m_memory; }
    /// Whether the canvas can paint into these pixels where they are.
    static bool canPaintInto(const SDL_Surface& pixels);

    /// A canvas whose pixels keep the last frame, such as a window's, can paint only what changed since, in bands:
    /// most frames of a screen that waits for its player move a few small things.
    void setPaintsChangesOnly(bool paintsChangesOnly);
    /// Where the last frame painted, for one that paints in bands; null for everywhere.
    const ChangedAreas* changedAreas() const;
    /// How many times the last frame, painted in bands, painted a shape into a part of the canvas.
    int64_t shapesPainted() const;
    /// The memory that a canvas which paints only changes takes for what lies beneath them, as the system counts it.
    int64_t keptBytes() const;

    /// Says which scene the next frame draws. After a change, what the canvas keeps for the last scene and the new one
    /// does not draw in its first frame is let go at the end of that frame, so that art which comes later takes its
    /// places, as a machine's does after the scene between it and the lobby.
    void enterScene(std::string_view name);
    void beginFrame();
    void fill(const CanvasRect& area, Pixel color);
    void setBrush(const Brush& next);
    void addTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    /// A frame not shown is painted only where a canvas cannot leave it unpainted: one that paints only changes then
    /// keeps its last frame shown, and compares the next with that.
    void endFrame(bool isShown = true);
    /// Uploads a texture as painting these triangles with it would, for what is hidden this frame but may show in the
    /// next. Pictures still to be painted for that take a few milliseconds of a frame at most, the first always, and
    /// the rest wait for later frames.
    void ready(const Texture& texture, bool isGrey, std::span<const CanvasVertex> triangles, FieldLook field = {});
    /// Whether the texture has been uploaded and is kept for painting.
    bool hasUploaded(const Texture& texture, bool isGrey = false) const;
    /// The same, with the pixels of the texture as they are now.
    bool hasCurrentUpload(const Texture& texture, bool isGrey = false) const;

    /// The size at which the canvas keeps a texture's pixels: its own; for one drawn from SVG, the largest of the
    /// sizes that its draws want, each of which it keeps while it is drawn; for a large one from a file shown
    /// smaller, the half, quarter and so on of its own that its largest draw wants. Empty when it is not uploaded.
    PixelSize rasterSize(const Texture& texture, bool isGrey = false) const;
    /// A picture read from a file that is shown smaller than it is keeps no more pixels than its largest draw wants,
    /// halving its size while that is no smaller than the draws: this many bytes or more of it first.
    static constexpr int64_t smallestBytesKeptAtShownSize = 64 * 1024;

    /// How many frames it has painted.
    long framesPainted() const { return m_frame; }
    /// How many batches the last frame took.
    int batchCount() const { return m_batches; }
    /// How many shared pages hold pictures.
    int pageCount() const;
    /// What the shared pages take: on those that the canvas keeps itself, the memory pages that pictures cover.
    int64_t pageBytes() const;
    /// The same, as the system counts it.
    int64_t pageBytesResident() const;
    Image readPixels();

private:
    /// Where the pixels of a texture lie on the renderer: a texture of their own, or a place on a shared page.
    struct Placed {
        SDL_Texture* handle = nullptr;
        CanvasRect area;
        PixelSize handleSize;
        /// The handle's own pixels from its corner, for painting in bands.
        uint32_t* texels = nullptr;
        int texelPitch = 0;

        bool isShared() const { return area != CanvasRect{0, 0, handleSize.width, handleSize.height}; }
        /// A page that the canvas keeps itself has texels and no handle.
        bool exists() const { return handle || texels; }
    };

    struct Upload {
        Placed placed;
        int page = -1;
        /// Tests false once the texture is gone, and then its upload is let go at the end of the frame.
        Ref<const Texture> source;
        int revision = 0;
        /// The size the pixels were painted at.
        PixelSize raster;
        long lastFrame = 0;
    };

    /// A texture on which small pictures that are often drawn together are packed in rows.
    ///
    /// A canvas that paints in bands reads the pages itself and keeps their texels in memory of its own, with room
    /// for the whole page set aside at once: only the rows written take memory, so a page grows without moving.
    /// Otherwise the page is a texture of the renderer, whole from the start.
    struct Page {
        SDL_Texture* handle = nullptr;
        uint32_t* texels = nullptr;
        int texelPitch = 0;
        int side = 0;
        /// Rows in use so far; a page of the renderer has `side` from the start.
        int height = 0;
        int users = 0;
        /// Whether a picture has left it since its free rows were last given back.
        bool hasLeft = false;
        PagePlaces places;

        bool isOpen() const { return handle || texels; }
    };

    /// Vertices up to `end` take their texture points in `area`, and a field's in `look`.
    struct Run {
        CanvasRect area;
        size_t end = 0;
        FieldLook look;
    };

    /// Triangles that go out together, and the pixels that they may touch.
    struct Batch {
        Brush brush;
        Placed placed;
        CanvasRect bounds;
        std::vector<CanvasVertex> vertices;
        std::vector<Run> runs;

        bool paintsLike(const Batch& other) const;
    };

    void closeBatch();
    void paintBatches();
    void paint(const Batch& batch);
    /// A distance field of one byte a texel is read where it lies by a canvas that paints in memory, never uploaded.
    bool readsInPlace(const Texture* texture, FieldLook field) const;
    void paintField(const Batch& batch);
    /// For a renderer that can neither read a field where it lies nor shade it: the field's coverage in one look, as
    /// a picture of its own.
    const Texture* bakedField(const Brush& brush, std::span<const CanvasVertex> triangles);
    /// Where the texture's pixels lie once uploaded, painting them first if they are not. With `mayPaint` false, a
    /// texture whose upload is out of date is left as it is, and nothing is placed.
    Placed uploaded(const Texture& texture, bool isGrey, std::span<const CanvasVertex> triangles, bool mayPaint = true);
    PixelSize rasterFor(const Texture& texture, std::span<const CanvasVertex> triangles) const;
    /// For a picture that cannot be painted at any size: the size its kept pixels are shrunk to, or its own.
    PixelSize keptRasterFor(
        const Texture& texture, std::span<const CanvasVertex> triangles, const std::vector<Upload>& rasters) const;
    Placed placeOnPage(PixelSize size, int& page);
    bool growPage(int index, int height);
    void leavePage(int index, const CanvasRect& area);
    void releaseIdleUploads();
    /// Of the sizes of a picture from SVG that the last frame to draw it did not draw, those drawn most lately are kept
    /// within the texels of the sizes it drew, or of a square of 256 pixels, a frame's sizes together. Gives the frame
    /// at which the last of those that go were drawn, and those before it go too; 0 where every size fits.
    static long sizesPassedUntil(const std::vector<Upload>& rasters, long lastDrawn);
    /// Whether this frame is the first of a new screen: a scene come in uncovered, or the first frame after a cover. A
    /// scene that changes beneath a cover leaves the cover's own pictures and texts to it until it goes.
    bool isNewScreen() const;
    /// Lets go every picture on a page kept here whose covered memory pages stand well above what the same pictures
    /// would cover packed afresh, so that those still drawn are placed again from the top when next drawn.
    void repackSparsePages();
    void shrinkPage(Page& page);
    /// Whether pictures cover each memory page of a page that the canvas keeps itself, up to the foot of its rows.
    static std::vector<bool> coveredMemoryPages(const Page& page);
    void letGo(Upload& upload);
    /// As a cover comes over the game: every upload goes, and so do the pages, before the cover's art is painted.
    void letGoOfEverything();
    void closePage(Page& page);

    Canvas(SDL_Surface* memory, bool ownsMemory, bool paintsInBands);

    SDL_Surface* m_memory = nullptr;
    bool m_ownsMemory = false;
    SDL_Renderer* m_target = nullptr;
    bool m_isSoftware = false;
    std::unique_ptr<PixelBands> m_bands;
    std::unique_ptr<GlFieldPass> m_fieldPass;
    Brush m_brush;
    std::vector<CanvasVertex> m_batch;
    /// Waiting to be painted, in order. Those past `m_batchesWaiting` keep their memory for later frames.
    std::vector<Batch> m_waiting;
    size_t m_batchesWaiting = 0;
    std::vector<Page> m_pages;
    std::vector<CanvasVertex> m_onPages;
    /// Each texture's uploads: one, or for a picture from SVG, one for each size that its draws want.
    std::unordered_map<uint64_t, std::vector<Upload>> m_uploads;

    struct BakedField {
        uint64_t source = 0;
        int revision = 0;
        FieldLook look;
        int step = 0;
        Shared<Texture> texture;
        long lastFrame = 0;
    };
    std::vector<BakedField> m_bakedFields;
    long m_frame = 0;
    /// What readying hidden textures has taken of this frame.
    double m_readyingSeconds = 0;
    int m_batches = 0;
    /// The screen's size at the last frame, so that after a resize pictures from SVG are painted again at their new
    /// size.
    PixelSize m_frameSize;
    /// The scene drawn, and the frame in which it began.
    std::string m_scene;
    long m_sceneStart = 0;
    /// Whether a screen covers the game (`Screen::isCovered`), the frame in which the last cover began, and the first
    /// frame after it ended.
    bool m_isCovered = false;
    long m_coverStart = -1;
    long m_coverEnd = -1;
};

} // namespace platform
