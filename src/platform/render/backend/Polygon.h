#pragma once

#include <array>

namespace platform {

/// A small convex polygon that can be cut along a line. `Point` needs a free function `blend(a, b, t)`.
template <typename Point>
class Polygon {
public:
    Polygon() = default;
    Polygon(const Point& a, const Point& b, const Point& c)
        : m_points{a, b, c}
        , m_count(3)
    {
    }

    /// The part in which `distance(point)` is not negative.
    template <typename Distance>
    Polygon cut(Distance distance) const
    {
        Polygon kept;
        for (int i = 0; i < m_count; ++i) {
            const Point& from = m_points[i];
            const Point& to = m_points[(i + 1) % m_count];
            const float fromDistance = distance(from);
            const float toDistance = distance(to);
            // Always blending from the inside out gives two neighbours the very same point on their shared edge.
            if (fromDistance >= 0) {
                kept.add(from);
                if (toDistance < 0)
                    kept.add(blend(from, to, fromDistance / (fromDistance - toDistance)));
            } else if (toDistance >= 0) {
                kept.add(blend(to, from, toDistance / (toDistance - fromDistance)));
            }
        }
        return kept;
    }

    /// The part in which `measure(point)` lies between `low` and `high`.
    template <typename Measure>
    Polygon between(float low, float high, Measure measure) const
    {
        const Polygon above = cut([&](const Point& point) { return measure(point) - low; });
        return above.cut([&](const Point& point) { return high - measure(point); });
    }

    template <typename Visit>
    void forEachTriangle(Visit visit) const
    {
        for (int i = 2; i < m_count; ++i)
            visit(m_points[0], m_points[i - 1], m_points[i]);
    }

private:
    static constexpr int capacity = 10;

    void add(const Point& point)
    {
        if (m_count < capacity)
            m_points[m_count++] = point;
    }

    std::array<Point, capacity> m_points{};
    int m_count = 0;
};

} // namespace platform
