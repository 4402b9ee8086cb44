/*
 * Builds a rectangular frame as three flat meshes of different widths, each a soft-edged band
 * around the same box. refreshShape() calls computeBoxMesh() for each layer, which takes a mesh
 * from DrawerCache and fills it, so position, boxSize and boxCenterOffset must be set beforehand.
 */
#include "slots/display/outlines/PaylineBoxDrawer.h"

#include "slots/display/outlines/DrawerCache.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

constexpr int CORNER_COUNT = 4;
constexpr int RING_COUNT = 4;
constexpr Vec2 CORNERS[CORNER_COUNT] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

List<int> frameTriangles()
{
    List<int> indices;
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
        for (int band = 0; band < RING_COUNT - 1; ++band) {
            // Vertices run ring by ring within a corner, and the modulo joins the last corner to
            // the first: corner 3, band 0 links vertices 12 and 13 to 0 and 1.
            const int from = corner * RING_COUNT + band;
            const int to = (corner + 1) % CORNER_COUNT * RING_COUNT + band;
            indices.append({from + 1, to, to + 1, to, from + 1, from});
        }
    }
    return indices;
}

} // namespace

PaylineBoxDrawer::PaylineBoxDrawer(Vec3 position3, const Ref<ReelGame>& activeGame)
    : PaylineDrawer(activeGame)
    , position(position3.xy())
{
}

List<MeshPart> PaylineBoxDrawer::refreshShape()
{
    outlineMesh = computeBoxMesh(outlineThickness(), softnessThickness(), OUTLINE_Z);
    inlineMesh = computeBoxMesh(inlineThickness(), softnessThickness(), 0);
    highlightMesh = computeBoxMesh(highlightThickness(), softnessThickness(), HIGHLIGHT_Z);
    return layerParts();
}

Shared<PaylineMesh> PaylineBoxDrawer::computeBoxMesh(float thickness, float softness, float zOffset) const
{
    static const List<int> boxMeshTriangles = frameTriangles();
    const float solid = thickness / 2;
    const float soft = solid + softness;

    const auto pooled = DrawerCache::getPaylineMesh(CORNER_COUNT * RING_COUNT, boxMeshTriangles.count());
    Mesh& mesh = *pooled->mesh;
    for (const Vec2 outwards : CORNERS) {
        // Corners move by the ring on both axes, so the sides keep their full width: thickness 0.1
        // and softness 0.01 put the rings at -0.06, -0.05, 0.05 and 0.06.
        const Vec2 corner = position + boxCenterOffset + boxSize * outwards;
        for (const float ring : {-soft, -solid, solid, soft})
            mesh.vertices.push_back(Vec3::from(corner + outwards * ring, zOffset));
        mesh.colors.insert(mesh.colors.end(), {CLEAR, SOLID, SOLID, CLEAR});
    }
    mesh.setTriangles(boxMeshTriangles);
    mesh.recalculateBounds();
    return pooled;
}

} // namespace casino
