#include "platform/render/backend/ChangedAreas.h"

#include <limits>

namespace platform {

namespace {

/// Joining two rectangles is worth it when it paints no more than about this many pixels that neither holds.
constexpr int64_t pixelsWorthJoining = 64 * 64;

int64_t pixelsIn(const CanvasRect& area)
{
    return area.isEmpty() ? 0 : int64_t{area.width} * area.height;
}

/// What joining two rectangles paints beyond them.
int64_t wasteOfJoining(const CanvasRect& a, const CanvasRect& b)
{
    return pixelsIn(a.united(b)) - pixelsIn(a) - pixelsIn(b) + pixelsIn(a.intersection(b));
}

} // namespace

void ChangedAreas::add(const CanvasRect& area)
{
    if (area.isEmpty())
        return;
    CanvasRect joined = area;
    // A joined rectangle can reach others, which then join it in turn, until none overlaps or lies close.
    for (bool isJoining = true; isJoining;) {
        isJoining = false;
        for (size_t i = 0; i < m_areas.size(); ++i) {
            if (joined.overlaps(m_areas[i]) || wasteOfJoining(joined, m_areas[i]) <= pixelsWorthJoining) {
                joined = joined.united(m_areas[i]);
                m_areas.erase(m_areas.begin() + static_cast<ptrdiff_t>(i));
                isJoining = true;
                break;
            }
        }
    }
    m_areas.push_back(joined);
    if (static_cast<int>(m_areas.size()) <= mostAreas)
        return;

    size_t first = 0;
    size_t second = 1;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < m_areas.size(); ++i) {
        for (size_t k = i + 1; k < m_areas.size(); ++k) {
            if (const int64_t waste = wasteOfJoining(m_areas[i], m_areas[k]); waste < least) {
                least = waste;
                first = i;
                second = k;
            }
        }
    }
    const CanvasRect pair = m_areas[first].united(m_areas[second]);
    m_areas.erase(m_areas.begin() + static_cast<ptrdiff_t>(second));
    m_areas.erase(m_areas.begin() + static_cast<ptrdiff_t>(first));
    add(pair);
}

int64_t ChangedAreas::pixelCount() const
{
    int64_t pixels = 0;
    for (const CanvasRect& area : m_areas)
        pixels += pixelsIn(area);
    return pixels;
}

} // namespace platform
