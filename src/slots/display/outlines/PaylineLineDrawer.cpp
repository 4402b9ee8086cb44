/*
 * Turns a row of points into three stroke meshes, one for each layer, that fade out along their
 * edges and at both ends. setPoints() stores the points and redraws through refreshShape(), which
 * has computeLineMesh() lay out the vertices in the order that strokeTriangles() counts on: start
 * cap, four for each point, end cap.
 */
#include "slots/display/outlines/PaylineLineDrawer.h"

#include "slots/display/outlines/DrawerCache.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float NEARLY_STRAIGHT = 0.001f;

// A quarter turn anticlockwise, so a positive reach lies to the left of the direction: (1, 0)
// gives (0, 1).
Vec2 normalOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

float crossOf(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Each cap has two vertices, and each point between them four.
List<int> strokeTriangles(int pointCount)
{
    List<int> indices = {0, 2, 3, 0, 3, 1, 1, 3, 4, 1, 4, 5};
    for (int segment = 0; segment < pointCount - 1; ++segment) {
        for (int band = 0; band < 3; ++band) {
            // The start cap takes vertices 0 and 1, hence the 2: two points hold 2 to 5 and 6 to
            // 9, and the end cap 10 and 11.
            const int first = 4 * segment + 2 + band;
            indices.append({first, first + 4, first + 1, first + 1, first + 4, first + 5});
        }
    }
    const int end = 4 * pointCount;
    indices.append({end + 3, end + 1, end, end + 3, end, end + 2, end + 2, end, end - 1, end + 2, end - 1, end - 2});
    return indices;
}

} // namespace

PaylineLineDrawer::PaylineLineDrawer(const Ref<ReelGame>& game)
    : PaylineDrawer(game)
{
}

List<MeshPart> PaylineLineDrawer::refreshShape()
{
    if (linePoints.count() < 2) {
        logWarning("PaylineLineDrawer.refreshShape failed to redraw line with less than 2 points!");
        return {};
    }
    outlineMesh = computeLineMesh(outlineThickness(), softnessThickness(), OUTLINE_Z);
    inlineMesh = computeLineMesh(inlineThickness(), softnessThickness(), 0);
    highlightMesh = computeLineMesh(highlightThickness(), softnessThickness(), HIGHLIGHT_Z);
    return layerParts();
}

List<MeshPart> PaylineLineDrawer::setPoints(List<Vec2> newPoints)
{
    linePoints = std::move(newPoints);
    return refreshShape();
}

Shared<PaylineMesh> PaylineLineDrawer::computeLineMesh(float thickness, float softness, float zOffset) const
{
    const int count = linePoints.count();
    const float solid = thickness / 2;
    const float soft = solid + softness;
    List<int> triangles = strokeTriangles(count);
    const auto pooled = DrawerCache::getPaylineMesh(4 * count + 4, triangles.count());
    Mesh& mesh = *pooled->mesh;

    const auto directionOf = [&](int segment) {
        // Clamping gives the first and the last point the same direction on both sides, so their
        // edges stay square to the line. It needs two points or more, which refreshShape() checks
        // beforehand.
        segment = std::clamp(segment, 0, count - 2);
        return (linePoints[segment + 1] - linePoints[segment]).normalized();
    };
    const auto addCap = [&](Vec2 point, Vec2 along, float overhang) {
        for (const float reach : {soft, -soft})
            mesh.vertices.push_back(Vec3::from(point + normalOf(along) * reach + along * overhang, zOffset));
        mesh.colors.insert(mesh.colors.end(), {CLEAR, CLEAR});
    };

    addCap(linePoints.front(), directionOf(0), -softness);
    for (int i = 0; i < count; ++i) {
        const Vec2 in = directionOf(i - 1);
        const Vec2 out = directionOf(i);
        for (const float reach : {soft, solid, -solid, -soft})
            mesh.vertices.push_back(
                Vec3::from(calcIntersect(linePoints[i], in, out, normalOf(in), normalOf(out), reach), zOffset));
        mesh.colors.insert(mesh.colors.end(), {CLEAR, SOLID, SOLID, CLEAR});
    }
    addCap(linePoints.back(), directionOf(count - 2), softness);

    mesh.setTriangles(std::move(triangles));
    mesh.recalculateBounds();
    return pooled;
}

Vec2 PaylineLineDrawer::calcIntersect(Vec2 p2, Vec2 f12, Vec2 f23, Vec2 t12, Vec2 t23, float reach)
{
    const Vec2 besideIncoming = p2 + t12 * reach;
    const float turn = crossOf(f12, f23);
    // Edges of near-parallel segments meet far away or nowhere, and dividing by so small a turn
    // would throw the corner off.
    if (std::abs(turn) < NEARLY_STRAIGHT)
        return besideIncoming;
    // For a left turn from (1, 0) to (0, 1) at reach 0.05, turn is 1 and the step -0.05, so the
    // corner lands at p2 + (-0.05, 0.05).
    return besideIncoming + f12 * (crossOf((t23 - t12) * reach, f23) / turn);
}

} // namespace casino
