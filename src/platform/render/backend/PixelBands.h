#pragma once

#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/PixelPainting.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// What a shape's pixels come from, beside where they lie: a picture and its revision.
struct PixelSource {
    uint64_t picture = 0;
    int revision = 0;

    bool operator==(const PixelSource&) const = default;
};

/// Collects the shapes of a frame that the canvas paints itself, and paints them in horizontal bands over several
/// threads. Every band takes the shapes in their order and no two share a row, so the picture is the same whatever the
/// number of threads. The threads see pixels only, never a handle.
///
/// Bands that keep frames compare each frame's shapes with the last one's and paint only the areas where they differ:
/// the pixels elsewhere are those of the last frame, which the same shapes in the same order would paint again.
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
    /// Paints what the frame has added, where it changed if frames are kept, and returns once every band is done.
    void finishFrame();
    /// What the last frame painted: all of the target, or where it changed.
    const ChangedAreas& changed() const { return m_changed; }

private:
    using Shape = std::variant<PixelFill, PixelCopy, PixelTriangle, PixelField>;

    template <typename Each>
    void addShape(const Each& shape)
    {
        m_shapes.emplace_back(shape);
        if (m_keepsFrames)
            m_sources.push_back(m_source);
    }
    /// The areas where this frame's shapes differ from the last frame's.
    void findChanges();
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
    /// The rows that the bands share, and the areas that they paint in them.
    int m_top = 0;
    int m_bottom = 0;
    bool m_paintsChangesOnly = false;

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    long m_round = 0;
    int m_busy = 0;
    bool m_isStopping = false;
};

} // namespace platform
