#pragma once

#include "platform/render/backend/Canvas.h"

#include <vector>

namespace platform {

/// The parts of a canvas that a frame changed, as a few rectangles that do not overlap. Rectangles that lie close
/// together are joined, since painting a rectangle has a cost of its own beside its pixels, and past a handful the two
/// whose joining adds least are joined.
class ChangedAreas {
public:
    static constexpr int mostAreas = 12;

    void clear() { m_areas.clear(); }
    void add(const CanvasRect& area);

    const std::vector<CanvasRect>& areas() const { return m_areas; }
    bool isEmpty() const { return m_areas.empty(); }
    int64_t pixelCount() const;

private:
    std::vector<CanvasRect> m_areas;
};

} // namespace platform
