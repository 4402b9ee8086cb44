#include "platform/render/backend/PixelBands.h"

#include <algorithm>

namespace platform {

namespace {

/// Below this many pixels in all, waking the other threads costs more than it saves.
constexpr int64_t pixelsWorthSharing = 64 * 1024;

int64_t pixelsOf(const PixelFill& fill)
{
    return static_cast<int64_t>(std::max(0, fill.area.width)) * std::max(0, fill.area.height);
}

int64_t pixelsOf(const PixelCopy& copy)
{
    const CanvasRect area = copy.place.intersection(copy.clip);
    return area.isEmpty() ? 0 : static_cast<int64_t>(area.width) * area.height;
}

int64_t pixelsOf(const PixelTriangle& triangle)
{
    const auto [left, right] = std::minmax({triangle.corners[0].x, triangle.corners[1].x, triangle.corners[2].x});
    const auto [top, bottom] = std::minmax({triangle.corners[0].y, triangle.corners[1].y, triangle.corners[2].y});
    return static_cast<int64_t>(right - left) * (bottom - top) / 8;
}

int64_t pixelsOf(const PixelField& field)
{
    const auto [left, right] = std::minmax({field.corners[0].x, field.corners[1].x, field.corners[2].x});
    const auto [top, bottom] = std::minmax({field.corners[0].y, field.corners[1].y, field.corners[2].y});
    // Filtering and the edge take several times the work of a plain pixel.
    return static_cast<int64_t>((right - left) * (bottom - top) * 2);
}

} // namespace

PixelBands::PixelBands(const PixelPlane& target, int threads)
    : m_target(target)
    , m_bandCount(std::clamp(threads, 1, std::max(1, target.height)))
{
}

PixelBands::~PixelBands()
{
    {
        std::lock_guard lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void PixelBands::finish()
{
    if (m_shapes.empty())
        return;
    int64_t pixels = 0;
    for (const Shape& shape : m_shapes)
        pixels += std::visit([](const auto& each) { return pixelsOf(each); }, shape);

    if (m_bandCount == 1 || pixels < pixelsWorthSharing) {
        for (const Shape& shape : m_shapes)
            std::visit([this](const auto& each) { paintPixels(m_target, each, {0, m_target.height}); }, shape);
        m_shapes.clear();
        return;
    }

    // The threads start on the first frame that needs them, so that a canvas that paints little costs none.
    if (m_threads.empty()) {
        for (int band = 1; band < m_bandCount; ++band)
            m_threads.emplace_back([this, band] { work(band); });
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_round;
        m_busy = m_bandCount - 1;
    }
    m_wake.notify_all();
    paintBand(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_shapes.clear();
}

void PixelBands::paintBand(int band)
{
    const PixelRows rows{m_target.height * band / m_bandCount, m_target.height * (band + 1) / m_bandCount};
    for (const Shape& shape : m_shapes)
        std::visit([&](const auto& each) { paintPixels(m_target, each, rows); }, shape);
}

void PixelBands::work(int band)
{
    long seenRound = 0;
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_isStopping || m_round != seenRound; });
            if (m_isStopping)
                return;
            seenRound = m_round;
        }
        paintBand(band);
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

} // namespace platform
