/*
 * Turns a list of points into a strip of quads. buildEdges makes cuts across the line at the
 * points, and fill joins each cut to the next with three quads: a solid core and a fringe on
 * either side that fades to nothing. The cuts are kept until markChanged clears them, so code that
 * alters the points, widths or corner type must call it, as the setters do.
 */
#include "ui/RuxoUILineSprite.h"

#include "platform/math/Bounds.h"
#include "platform/math/Scalar.h"
#include "platform/render/DrawList.h"
#include "platform/templates/Description.h"
#include "platform/widgets/WidgetGeometry.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(RuxoUILineSprite, Sprite);

void RuxoUILineSprite::describe(Description<RuxoUILineSprite>& type)
{
    type.field("width", &RuxoUILineSprite::m_width)
        .field("aaWidth", &RuxoUILineSprite::m_aaWidth)
        .field("points", &RuxoUILineSprite::m_points)
        .field("cornerType", &RuxoUILineSprite::m_cornerType);
}

float RuxoUILineSprite::AngleSigned(Vec3 v1, Vec3 v2, Vec3 n)
{
    // Turning from the x axis to the y axis about z gives atan2(1, 0), which is 90 degrees.
    return std::atan2(dot(n, cross(v1, v2)), dot(v1, v2)) * degreesPerRadian;
}

void RuxoUILineSprite::setWidth(float width)
{
    m_width = width;
    markChanged();
}

void RuxoUILineSprite::setAaWidth(float width)
{
    // The limit is the width at the time of the call, so set the width first.
    m_aaWidth = clampTo(width, 0.0f, m_width / 2);
    markChanged();
}

void RuxoUILineSprite::setPoints(List<Vec2> points)
{
    m_points = std::move(points);
    markChanged();
}

void RuxoUILineSprite::setCornerType(CornerTypes type)
{
    m_cornerType = type;
    markChanged();
}

void RuxoUILineSprite::markChanged()
{
    Sprite::markChanged();
    m_edges.clear();
}

void RuxoUILineSprite::fill(WidgetGeometry& geometry)
{
    if (m_edges.empty() && m_points.count() >= 2)
        buildEdges();
    const Vec2 offset = pivotOffset();
    const auto corner = [&](Vec2 point, bool isBorder) {
        // One texture point for all corners keeps the colour flat, and only the alpha varies.
        return Vertex{Vec3::from(point + offset), outerUv().center(), isBorder ? color().withAlpha(0) : color()};
    };
    for (int i = 1; i < m_edges.count(); ++i) {
        const LineEdge& a = m_edges[i - 1];
        const LineEdge& b = m_edges[i];
        geometry.addQuad(
            {corner(b.Top, false), corner(a.Top, false), corner(a.Bottom, false), corner(b.Bottom, false)}, texture());
        geometry.addQuad(
            {corner(b.AaTop, true), corner(a.AaTop, true), corner(a.Top, false), corner(b.Top, false)}, texture());
        geometry.addQuad(
            {corner(b.Bottom, false), corner(a.Bottom, false), corner(a.AaBottom, true), corner(b.AaBottom, true)},
            texture());
    }
}

void RuxoUILineSprite::buildEdges()
{
    const auto direction = [&](int segment) { return (m_points[segment + 1] - m_points[segment]).normalized(); };
    const int last = m_points.count() - 1;
    addEdge(m_points[0], direction(0), 0);
    for (int k = 1; k < last; ++k) {
        // Two square cuts at one point flatten the corner, so four points give six cuts here and
        // four with mitres.
        if (m_cornerType == CornerTypes::Chamfered) {
            addEdge(m_points[k], direction(k - 1), 0);
            addEdge(m_points[k], direction(k), 0);
        } else {
            addEdge(m_points[k], direction(k - 1),
                AngleSigned(Vec3::from(direction(k - 1)), Vec3::from(direction(k)), Vec3::forward()));
        }
    }
    addEdge(m_points[last], direction(last - 1), 0);
}

void RuxoUILineSprite::addEdge(Vec2 point, Vec2 direction, float turn)
{
    // The tangent slides the ends along the line: heading (1, 0) with a turn of 90 gives (0.5,
    // -0.5), whose part across the line is still half.
    const Vec2 half = (Vec2{direction.y, -direction.x} + direction * std::tan(turn * radiansPerDegree / 2)) / 2;
    // The fringe lies inside the width: a width of 10 with a fringe of 1 leaves a core of 8.
    const float core = m_width - 2 * m_aaWidth;
    m_edges.push_back({point + half * m_width, point + half * core, point - half * core, point - half * m_width});
}

Vec2 RuxoUILineSprite::pivotOffset() const
{
    Bounds bounds;
    for (const LineEdge& edge : m_edges) {
        bounds.include(Vec3::from(edge.AaBottom));
        bounds.include(Vec3::from(edge.AaTop));
    }
    const Vec2 fraction = fractionOf(pivot);
    // A centred pivot on borders that span 0 to 100 gives 50, and so an offset of -50.
    const Vec2 point = bounds.min().xy() + bounds.size.xy() * fraction;
    const bool movesX = fraction.x > 0;
    const bool movesY = fraction.y < 1;
    return {movesX ? -point.x : 0, movesY ? -point.y : 0};
}

} // namespace casino
