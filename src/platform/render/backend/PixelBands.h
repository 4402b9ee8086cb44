#pragma once

#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/PixelPainting.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Collects the shapes of a frame that the canvas paints itself, and paints them in horizontal bands over several
/// threads. Every band takes the shapes in their order and no two share a row, so the picture is the same whatever the
/// number of threads. The threads see pixels only, never a handle.
///
/// Bands that keep frames compare each frame's shapes with the last one's and paint only the areas where they differ:
/// the pixels elsewhere are those of the last frame, which the same shapes in the same order would paint again.
///
/// Where a frame changed, what lies beneath the first shape that changed there is most often what lay there before: the
/// backdrop of a screen under a sparkle or a turning burst. Bands that keep frames keep that too, in squares of the
/// target: each holds what the shapes before the first that changed in it painted, and while those stay as they were,
/// the square is painted from there on, over a copy of what they left.
class PixelBands {
public:
    PixelBands(const PixelPlane& target, int threads);
    ~PixelBands();
    PixelBands(const PixelBands&) = delete;
    PixelBands& operator=(const PixelBands&) = delete;

    const PixelPlane& target() const { return m_target; }

    /// What the shapes added from now on are painted from: the same shape from other pixels paints otherwise.
    void setSource(PixelSource source) { m_source = source; }
    void add(const PixelFill& fill) { addShape(fill); }
    void add(const PixelCopy& copy) { addShape(copy); }
    void add(const PixelTriangle& triangle) { addShape(triangle); }
    void add(const PixelField& field) { addShape(field); }
    /// Paints all that has been added, and returns once every band is done.
    void finish();
    /// Paints what has been added and leaves the pixels to another painter until `takeBack`, which tells whether any
    /// was let at them since.
    void lend()
    {
        finish();
        m_isLent = true;
        // What another paints is no shape of the frame, which then cannot be compared with the next.
        m_isWholeFrame = false;
    }
    bool takeBack() { return std::exchange(m_isLent, false); }

    /// Whether each frame is compared with the last. Only pixels that nothing else paints keep the last frame.
    void setKeepsFrames(bool keepsFrames);
    void beginFrame();
    /// Paints what the frame has added, where it changed if frames are kept, and returns once every band is done. A
    /// frame that is not shown, where the last frame is kept and nothing of this one is painted yet, is left unpainted,
    /// and the next is compared with the last.
    void finishFrame(bool isShown = true);
    /// What the last frame painted: all of the target, or where it changed.
    const ChangedAreas& changed() const { return m_changed; }

    /// The side of the squares in which what lies beneath the changes is kept.
    static constexpr int keptSide = 64;
    /// A square that has kept nothing but the clearing for this many frames gives its block back: about two seconds
    /// at 30 a second.
    static constexpr int framesBeforeGivingBackASquare = 60;
    /// The memory that what is kept beneath the changes takes, as the system counts it.
    int64_t keptBytesResident() const;
    /// How many times the last frame painted a shape into a part of the target.
    int64_t shapesPainted() const { return m_shapesPainted; }
    /// Says that this frame shows a new screen, as a scene or a cover that has gone: what the pictures and fields
    /// kept for the frames before hold and this frame does not draw is let go at its end.
    void setNewScreen() { m_isNewScreen = true; }
    /// What frames that are kept keep of the pictures that they scaled and the fields that they painted, within a
    /// screen's worth of each.
    const ScaledPictures& scaledPictures() const { return m_scaled; }
    const FieldCoverage& fieldCoverage() const { return m_fields; }

private:
    using Shape = std::variant<PixelFill, PixelCopy, PixelTriangle, PixelField>;

    template <typename Each>
    void addShape(const Each& shape)
    {
        m_shapes.emplace_back(shape);
        if (m_keepsFrames)
            m_sources.push_back(m_source);
    }
    /// A shape that one frame has and the other does not, or has otherwise. `shape` is its place in this frame's
    /// shapes, or where it would have been for one that went; `was`, its place in the last frame's, if it was there.
    struct Change {
        CanvasRect reach;
        size_t shape = 0;
        bool isNew = false;
        std::optional<size_t> was;
        /// A later shape that paints all of it opaque.
        std::optional<size_t> hiddenBy;
    };
    /// A part of a change that no later shape hides.
    struct Shown {
        CanvasRect part;
        size_t shape = 0;
    };

    /// A square of the target to paint, from the shape `from` over what is kept of it. One that keeps more shapes
    /// than that anew is painted whole, and what they paint kept on the way.
    struct SquareWork {
        CanvasRect square;
        size_t from = 0;
        size_t keptUpTo = 0;
    };

    /// The areas where this frame's shapes differ from the last frame's.
    void findChanges();
    void hideCoveredChanges();
    void giveBackScratch();
    void giveBackShapes();
    /// Decides, square by square, from which shape each is painted, and what is kept beneath its changes.
    void planSquares();
    void paintSquare(const SquareWork& work);
    /// Paints the shape of this frame's `index` within the area.
    void paintShape(size_t index, const CanvasRect& within);
    void copyRows(const CanvasRect& area, bool toKept);
    void forgetKept();
    void paint();
    void paintBand(int band);
    void work(int band);

    PixelPlane m_target;
    std::vector<Shape> m_shapes;
    std::vector<PixelSource> m_sources;
    PixelSource m_source;
    /// The shapes of the frame before this one are painted already.
    size_t m_painted = 0;
    int m_bandCount = 1;
    bool m_isLent = false;

    bool m_keepsFrames = false;
    /// Whether every shape of the frame is still to be painted, so that the frame can be compared.
    bool m_isWholeFrame = false;
    std::vector<Shape> m_lastShapes;
    std::vector<PixelSource> m_lastSources;
    bool m_hasLastFrame = false;
    ChangedAreas m_changed;
    /// Where each shape of the frame may paint, while it is painted only where the frame changed.
    std::vector<CanvasRect> m_reaches;
    std::vector<Change> m_changes;
    std::vector<Shown> m_shown;
    std::vector<CanvasRect> m_parts;
    std::vector<CanvasRect> m_rest;
    /// For each count of the last frame's shapes, the count of this frame's that matched them.
    std::vector<size_t> m_shapesNowOf;

    /// What the shapes before the first change of each square painted there, and how many shapes those were, as the
    /// last frame counted them; none where nothing is kept. Each square's pixels lie together, a block of their own,
    /// so memory is taken only for the squares kept: laid out as the screen's rows, one square's 64 rows took 64
    /// memory pages, and a few kept squares a band's width of them.
    struct KeptPixels {
        uint32_t* pixels = nullptr;
        size_t bytes = 0;
        ~KeptPixels();
    };
    std::unique_ptr<KeptPixels> m_kept;
    struct KeptSquare {
        size_t shapes = 0;
        /// The earliest of its changes since it last kept anew, and the frames since.
        size_t lowestFirst = 0;
        int steadyFrames = 0;
        /// Whether its block has been written since it was last given back, and the frames since it last kept more
        /// than the clearing.
        bool holdsPixels = false;
        int framesEmpty = 0;
    };
    /// The first texel of a square's block, by the square's place in `m_keptSquares`.
    uint32_t* keptBlock(size_t square) const;
    /// Gives the memory of a block back to the system.
    void giveBackBlock(size_t square);
    std::vector<KeptSquare> m_keptSquares;
    std::vector<SquareWork> m_squares;
    std::atomic<size_t> m_nextSquare = 0;
    std::atomic<int64_t> m_shapesPainted = 0;
    /// The rows that the bands share, and the areas that they paint in them.
    int m_top = 0;
    int m_bottom = 0;
    bool m_paintsChangesOnly = false;
    /// What frames painted on one thread keep of the pictures that they scale and the fields that they paint.
    ScaledPictures m_scaled;
    FieldCoverage m_fields;
    /// The two, while frames painted on one thread paint.
    bool m_keepsPainting = false;
    bool m_isNewScreen = false;

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    long m_round = 0;
    int m_busy = 0;
    bool m_isStopping = false;
};

} // namespace platform
