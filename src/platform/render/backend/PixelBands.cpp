#include "platform/render/backend/PixelBands.h"

#include <algorithm>

namespace platform {

namespace {

/// Below this many pixels in all, waking the other threads costs more than it saves.
constexpr int64_t pixelsWorthSharing = 64 * 1024;
/// How far ahead the comparison of two frames looks for a shape of one in the other, past shapes that came or went.
constexpr size_t shapesLookedAhead = 48;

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
    if (m_painted == m_shapes.size())
        return;
    m_paintsChangesOnly = false;
    m_top = 0;
    m_bottom = m_target.height;
    paint();
    // A frame that is kept holds what was painted of it before it ended, as before a picture's pixels are written
    // anew: painted whole, it is as good a last frame as any.
    if (m_keepsFrames && m_isWholeFrame) {
        m_painted = m_shapes.size();
    } else {
        m_shapes.clear();
        m_sources.clear();
        m_painted = 0;
    }
}

void PixelBands::setKeepsFrames(bool keepsFrames)
{
    m_keepsFrames = keepsFrames;
    m_hasLastFrame = false;
    m_sources.assign(keepsFrames ? m_shapes.size() : 0, PixelSource{});
}

void PixelBands::beginFrame()
{
    m_isWholeFrame = true;
    m_source = {};
}

void PixelBands::finishFrame()
{
    const CanvasRect whole{0, 0, m_target.width, m_target.height};
    m_changed.clear();
    m_paintsChangesOnly = m_keepsFrames && m_isWholeFrame && m_hasLastFrame && m_painted == 0;
    if (m_paintsChangesOnly)
        findChanges();
    else
        m_changed.add(whole);

    m_top = m_target.height;
    m_bottom = 0;
    for (const CanvasRect& area : m_changed.areas()) {
        m_top = std::min(m_top, area.y);
        m_bottom = std::max(m_bottom, area.y + area.height);
    }
    if (!m_changed.isEmpty())
        paint();

    m_hasLastFrame = m_keepsFrames && m_isWholeFrame;
    m_isWholeFrame = false;
    if (m_hasLastFrame) {
        std::swap(m_shapes, m_lastShapes);
        std::swap(m_sources, m_lastSources);
    }
    m_shapes.clear();
    m_sources.clear();
    m_painted = 0;
}

// Any run of shapes that both frames share, in the same order, paints the same pixels wherever no other shape
// reaches; so each shape that either frame has and the other does not, or that differs, marks where it reaches.
void PixelBands::findChanges()
{
    const auto reach = [this](const Shape& shape) {
        return std::visit([this](const auto& each) { return pixelsReached(m_target, each); }, shape);
    };
    m_reaches.resize(m_shapes.size());
    for (size_t i = 0; i < m_shapes.size(); ++i)
        m_reaches[i] = reach(m_shapes[i]);

    const auto isSame = [this](size_t last, size_t now) {
        return m_lastSources[last] == m_sources[now] && m_lastShapes[last] == m_shapes[now];
    };
    const size_t lastCount = m_lastShapes.size();
    const size_t count = m_shapes.size();
    size_t last = 0;
    size_t now = 0;
    while (last < lastCount && now < count) {
        if (isSame(last, now)) {
            ++last;
            ++now;
            continue;
        }
        // Shapes that came or went are passed over to the nearest shape that both have; failing that, the two
        // differ in place.
        size_t skipped = 0;
        bool isNewOnes = false;
        for (size_t ahead = 1; ahead <= shapesLookedAhead && skipped == 0; ++ahead) {
            if (now + ahead < count && isSame(last, now + ahead)) {
                skipped = ahead;
                isNewOnes = true;
            } else if (last + ahead < lastCount && isSame(last + ahead, now)) {
                skipped = ahead;
            }
        }
        if (skipped == 0) {
            m_changed.add(reach(m_lastShapes[last++]));
            m_changed.add(m_reaches[now++]);
        } else if (isNewOnes) {
            for (const size_t end = now + skipped; now < end; ++now)
                m_changed.add(m_reaches[now]);
        } else {
            for (const size_t end = last + skipped; last < end; ++last)
                m_changed.add(reach(m_lastShapes[last]));
        }
    }
    for (; last < lastCount; ++last)
        m_changed.add(reach(m_lastShapes[last]));
    for (; now < count; ++now)
        m_changed.add(m_reaches[now]);
}

void PixelBands::paint()
{
    int64_t pixels = 0;
    if (m_paintsChangesOnly) {
        pixels = m_changed.pixelCount();
    } else {
        for (size_t i = m_painted; i < m_shapes.size(); ++i)
            pixels += std::visit([](const auto& each) { return pixelsOf(each); }, m_shapes[i]);
    }

    if (m_bandCount == 1 || pixels < pixelsWorthSharing) {
        const int bandCount = std::exchange(m_bandCount, 1);
        paintBand(0);
        m_bandCount = bandCount;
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
}

void PixelBands::paintBand(int band)
{
    const int height = m_bottom - m_top;
    const CanvasRect rows{0, m_top + height * band / m_bandCount, m_target.width,
        height * (band + 1) / m_bandCount - height * band / m_bandCount};
    if (!m_paintsChangesOnly) {
        for (size_t i = m_painted; i < m_shapes.size(); ++i)
            std::visit([&](const auto& each) { paintPixels(m_target, each, rows); }, m_shapes[i]);
        return;
    }
    for (const CanvasRect& area : m_changed.areas()) {
        const CanvasRect within = area.intersection(rows);
        if (within.isEmpty())
            continue;
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            if (m_reaches[i].overlaps(within))
                std::visit([&](const auto& each) { paintPixels(m_target, each, within); }, m_shapes[i]);
        }
    }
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
