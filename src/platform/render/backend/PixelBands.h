#pragma once

#include "platform/render/backend/PixelPainting.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Collects the shapes of a frame that the canvas paints itself, and paints them in horizontal bands over several
/// threads. Every band takes the shapes in their order and no two share a row, so the picture is the same whatever the
/// number of threads. The threads see pixels only, never a handle.
class PixelBands {
public:
    PixelBands(const PixelPlane& target, int threads);
    ~PixelBands();
    PixelBands(const PixelBands&) = delete;
    PixelBands& operator=(const PixelBands&) = delete;

    const PixelPlane& target() const { return m_target; }

    void add(const PixelFill& fill) { m_shapes.emplace_back(fill); }
    void add(const PixelCopy& copy) { m_shapes.emplace_back(copy); }
    void add(const PixelTriangle& triangle) { m_shapes.emplace_back(triangle); }
    void add(const PixelField& field) { m_shapes.emplace_back(field); }
    /// Paints all that has been added, and returns once every band is done.
    void finish();
    /// Paints what has been added and leaves the pixels to another painter until `takeBack`, which tells whether any
    /// was let at them since.
    void lend()
    {
        finish();
        m_isLent = true;
    }
    bool takeBack() { return std::exchange(m_isLent, false); }

private:
    using Shape = std::variant<PixelFill, PixelCopy, PixelTriangle, PixelField>;

    void paintBand(int band);
    void work(int band);

    PixelPlane m_target;
    std::vector<Shape> m_shapes;
    int m_bandCount = 1;
    bool m_isLent = false;

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    long m_round = 0;
    int m_busy = 0;
    bool m_isStopping = false;
};

} // namespace platform
