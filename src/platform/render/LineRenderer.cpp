/*
 * Builds the ribbon anew for each draw: every point gives a vertex on the left edge and one on the
 * right, and neighbouring pairs are joined by two triangles. Both bounds() and draw() start from
 * worldPositions(), so they agree on where the line is, whichever space its points are given in.
 */
#include "platform/render/LineRenderer.h"

#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

namespace {

/// Keeps the point of a sharp corner within twice the line's width.
constexpr float sharpestMitre = 0.25f;

// The left-hand side of the direction: going along +x gives +y. Depth is ignored.
Vec2 normalOf(Vec3 from, Vec3 to)
{
    const Vec2 along = (to - from).xy().normalized();
    return {-along.y, along.x};
}

/// From a point of the line to its left edge, for a width of 2.
Vec2 edgeOffset(const List<Vec3>& points, int index)
{
    // An end of the line has a segment on one side only. The zero vector for the other leaves the
    // mitre equal to the one normal there is.
    const Vec2 incoming = index > 0 ? normalOf(points[index - 1], points[index]) : Vec2{};
    const Vec2 outgoing = index + 1 < points.count() ? normalOf(points[index], points[index + 1]) : Vec2{};
    const Vec2 mitre = (incoming + outgoing).normalized();
    // Lengthens the offset so that the ribbon keeps its width through a bend. At a right angle
    // both products are about 0.71 and the offset grows to about 1.41.
    return mitre / std::max({dot(mitre, incoming), dot(mitre, outgoing), sharpestMitre});
}

} // namespace

REGISTER_COMPONENT(LineRenderer, Renderer);

void LineRenderer::describe(Description<LineRenderer>& type)
{
    type.field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor);
}

void LineRenderer::setColors(Color start, Color end)
{
    startColor = start;
    endColor = end;
}

void LineRenderer::setWidth(float start, float end)
{
    startWidth = start;
    endWidth = end;
}

List<Vec3> LineRenderer::worldPositions() const
{
    // Works on a copy, so the stored positions stay in their own space.
    List<Vec3> points = positions;
    if (!useWorldSpace) {
        for (Vec3& point : points)
            point = transform()->toWorld(point);
    }
    return points;
}

Bounds LineRenderer::bounds() const
{
    const List<Vec3> points = worldPositions();
    if (points.empty())
        return {transform()->position(), {}};

    const float width = std::max(startWidth, endWidth);
    // Starts at a point of the line, since a box begun at the origin would always reach there.
    Bounds box{points.front(), {}};
    for (const Vec3& point : points)
        box.include(Bounds{point, {width, width, 0}});
    return box;
}

void LineRenderer::draw(DrawList& list)
{
    const List<Vec3> points = worldPositions();
    if (points.count() < 2)
        return;

    List<Vertex> vertices;
    List<int> indices;
    for (int i = 0; i < points.count(); ++i) {
        // Goes by index and not by distance: of three points the middle one is at 0.5 wherever it
        // lies. The check above keeps the divisor from being zero.
        const float along = static_cast<float>(i) / (points.count() - 1);
        // Halved because the offset is for a width of 2. Between widths of 0.1 and 0.3 the middle
        // is 0.2 wide, with each edge 0.1 from the point.
        const Vec3 offset = Vec3::from(edgeOffset(points, i) * mix(startWidth, endWidth, along) / 2);
        const Color color = mix(startColor, endColor, along);
        vertices.push_back({points[i] + offset, {along, 1}, color});
        vertices.push_back({points[i] - offset, {along, 0}, color});
        // Point i owns vertices 2i (left) and 2i + 1 (right). For i = 1 the triangles are 0, 2, 3
        // and 0, 3, 1.
        if (i > 0)
            indices.append({2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }

    DrawStyle style = styleFor(sharedMaterial());
    // The points are already in world space, so the object's transform must not be applied again.
    style.toWorld = {};
    style.sortPoint = bounds().center;
    list.addTriangles(style, vertices, indices);
}

} // namespace platform
