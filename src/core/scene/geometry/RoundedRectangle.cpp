#include "core/scene/geometry/RoundedRectangle.h"

#include "core/math/CommonMath.h"
#include "platform/math/Scalar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float segmentsPerRadiusUnit = 0.25f;
constexpr int fewestSegments = 2;
constexpr Vec3 towardsViewer{0, 0, -1};

/// Where a point lies on a texture that covers a centred rectangle.
Vec2 uvOf(Vec2 point, Vec2 fullSize)
{
    const auto along = [](float value, float length) { return length == 0 ? 0.5f : value / length + 0.5f; };
    return {along(point.x, fullSize.x), along(point.y, fullSize.y)};
}

} // namespace

REGISTER_COMPONENT(RoundedRectangle, Component);

void RoundedRectangle::describe(Description<RoundedRectangle>& type)
{
    type.field("size", &RoundedRectangle::size)
        .field("cornerRadius", &RoundedRectangle::cornerRadius)
        .field("topLeft", &RoundedRectangle::topLeft)
        .field("topRight", &RoundedRectangle::topRight)
        .field("bottomLeft", &RoundedRectangle::bottomLeft)
        .field("bottomRight", &RoundedRectangle::bottomRight);
}

void RoundedRectangle::onCreate()
{
    meshFilter = component<MeshRenderer>();
    if (meshFilter)
        meshFilter->setMesh(makeShared<Mesh>());
    createMesh();
}

void RoundedRectangle::update()
{
    setEnabled(false);
}

void RoundedRectangle::onDestroy()
{
    if (meshFilter)
        meshFilter->setMesh(nullptr);
}

void RoundedRectangle::createMesh()
{
    cornerRadius = std::max(cornerRadius, 0);
    size = {std::max(size.x, 2 * cornerRadius), std::max(size.y, 2 * cornerRadius)};
    if (!meshFilter)
        return logWarning("RoundedRectangle: no mesh filter is assigned on " + sceneObject()->path());

    List<MeshPart> pieces = createBands();
    pieces.append(createCorners());
    meshFilter->sharedMesh()->combine(pieces, true, false);
    meshFilter->castsShadows = false;
    meshFilter->receivesShadows = false;
}

// A band runs to the full width wherever its corner is not rounded.
List<MeshPart> RoundedRectangle::createBands() const
{
    const Vec2 outer = size.toVec2() / 2;
    const Vec2 inner = innerSize().toVec2() / 2;
    const auto reach = [&](bool isRounded) { return isRounded ? inner.x : outer.x; };
    const bool hasTopBand = topLeft || topRight;
    const bool hasBottomBand = bottomLeft || bottomRight;

    List<MeshPart> bands;
    bands.push_back(
        {createQuad(-outer.x, outer.x, hasTopBand ? inner.y : outer.y, hasBottomBand ? -inner.y : -outer.y)});
    if (hasTopBand)
        bands.push_back({createQuad(-reach(topLeft), reach(topRight), outer.y, inner.y)});
    if (hasBottomBand)
        bands.push_back({createQuad(-reach(bottomLeft), reach(bottomRight), -inner.y, -outer.y)});
    return bands;
}

List<MeshPart> RoundedRectangle::createCorners() const
{
    const std::pair<bool, int> turns[] = {{topLeft, 270}, {topRight, 0}, {bottomLeft, 180}, {bottomRight, 90}};
    List<MeshPart> corners;
    for (const auto& [isRounded, rotation] : turns) {
        if (isRounded)
            corners.push_back({RoundedCorner(cornerRadius, rotation, innerSize()).mesh});
    }
    return corners;
}

Shared<Mesh> RoundedRectangle::createQuad(float left, float right, float top, float bottom) const
{
    auto mesh = makeShared<Mesh>();
    for (const float y : {top, bottom}) {
        for (const float x : {left, right})
            addQuadVertex(mesh->vertices, mesh->uvs, x, y);
    }
    mesh->normals.assign(mesh->vertices.size(), towardsViewer);
    mesh->setTriangles({0, 1, 2, 1, 3, 2});
    return mesh;
}

void RoundedRectangle::addQuadVertex(List<Vec3>& vertices, List<Vec2>& uvs, float x, float y) const
{
    vertices.push_back({x, y, 0});
    uvs.push_back(uvOf({x, y}, size.toVec2()));
}

Vector2int RoundedRectangle::innerSize() const
{
    return {size.x - 2 * cornerRadius, size.y - 2 * cornerRadius};
}

RoundedRectangle::RoundedCorner::RoundedCorner(float radius, int rotation, Vector2int innerSize)
{
    const int segments = std::max(fewestSegments, static_cast<int>(std::ceil(radius * segmentsPerRadiusUnit)));
    List<Vec2> fan{Vec2::zero()};
    List<int> triangles;
    for (int i = 0; i <= segments; ++i) {
        const float angle = i * 90.0f / segments * radiansPerDegree;
        fan.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
        if (i > 0)
            triangles.append({0, i, i + 1});
    }

    const Vec2 side{rotation < 180 ? 1.0f : -1.0f, rotation == 0 || rotation == 270 ? 1.0f : -1.0f};
    const Vec2 center = innerSize.toVec2() / 2 * side;
    const Vec2 fullSize = innerSize.toVec2() + Vec2::one() * 2 * radius;
    for (const Vec2 point : fan) {
        const Vec2 placed = CommonMath::rotatePointAroundPoint(center, point, rotation, Vec2::one());
        mesh->vertices.push_back(Vec3::from(placed));
        mesh->normals.push_back(towardsViewer);
        mesh->uvs.push_back(uvOf(placed, fullSize));
    }
    mesh->setTriangles(std::move(triangles));
}

} // namespace casino
