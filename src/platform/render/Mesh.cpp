/*
 * Builds, merges and measures meshes. The per-vertex lists run parallel to `vertices`, and each
 * sub-mesh is a list of indices into them. combine() has append() add one part after another,
 * shifting its indices past the vertices already there. A stored box takes precedence over the
 * points, so whoever changes `vertices` after storing one must call recalculateBounds() or
 * setBounds() again.
 */
#include "platform/render/Mesh.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace platform {

namespace {

/// Appends one part's share of a per-vertex list, padding whichever side has none.
template <typename T>
void appendPadded(List<T>& target, size_t targetVertices, const List<T>& source, size_t sourceVertices)
{
    // When neither side has values the list stays empty, which also counts as valid.
    if (target.empty() && source.empty())
        return;
    // The first resize fills in for earlier vertices without values, the second for a source
    // without any. Four plain vertices followed by three coloured ones give four default colours,
    // then the three.
    target.resize(targetVertices);
    target.append(source);
    target.resize(targetVertices + sourceVertices);
}

} // namespace

Shared<Mesh> Mesh::quad(Rect area, Rect uvArea)
{
    auto mesh = makeShared<Mesh>();
    // Clockwise from the top left, so the two triangles share the diagonal from there to the
    // bottom right.
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        mesh->vertices.push_back(Vec3::from(Vec2{area.x, area.y} + area.size() * corner));
        mesh->uvs.push_back(Vec2{uvArea.x, uvArea.y} + uvArea.size() * corner);
    }
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

Shared<Mesh> Mesh::drum(float radius, float height, int segments)
{
    auto mesh = makeShared<Mesh>();
    List<int> indices;
    // Runs one step past the last segment. The extra column lies on the first but has u = 1
    // instead of 0; without it the last segment would run the whole texture backwards. 32 segments
    // make 33 columns.
    for (int i = 0; i <= segments; ++i) {
        // The seam is at the back, so the middle of the texture faces the camera.
        const float u = static_cast<float>(i) / segments;
        const Vec3 rim{-radius * std::sin(2 * pi * u), 0, radius * std::cos(2 * pi * u)};
        mesh->vertices.append({rim.withY(height / 2), rim.withY(-height / 2)});
        mesh->uvs.append({{u, 1}, {u, 0}});
        // Column i owns vertices 2i (top) and 2i + 1 (bottom). The first segment is 0, 2, 3 and 0,
        // 3, 1.
        if (i < segments)
            indices.append({2 * i, 2 * i + 2, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 1});
    }
    mesh->setTriangles(std::move(indices));
    return mesh;
}

Shared<Mesh> Mesh::copy() const
{
    return makeShared<Mesh>(*this);
}

void Mesh::clear()
{
    vertices.clear();
    uvs.clear();
    colors.clear();
    normals.clear();
    subMeshes.clear();
    // Without a stored box, bounds() goes back to measuring the points. The name is kept.
    m_bounds.reset();
}

List<int> Mesh::triangles() const
{
    List<int> indices;
    for (const List<int>& subMesh : subMeshes)
        indices.append(subMesh);
    return indices;
}

void Mesh::setTriangles(List<int> indices)
{
    subMeshes.clear();
    subMeshes.push_back(std::move(indices));
}

void Mesh::combine(const List<MeshPart>& parts, bool mergeSubMeshes, bool useTransforms)
{
    // Built aside, since this mesh may be one of the parts.
    Mesh combined;
    // The name carries over but a stored box does not, so the result is measured from its new
    // points.
    combined.name = name;
    for (const MeshPart& part : parts) {
        // Unmerged, each part opens a sub-mesh even if it then adds nothing, so sub-mesh numbers
        // keep matching part numbers.
        if (!mergeSubMeshes || combined.subMeshes.empty())
            combined.subMeshes.emplace_back();
        if (part.mesh)
            combined.append(part, combined.subMeshes.back(), useTransforms);
    }
    *this = combined;
}

void Mesh::append(const MeshPart& part, List<int>& indices, bool useTransform)
{
    const Mesh& source = *part.mesh;
    if (!source.subMeshes.hasIndex(part.subMesh))
        return;

    // Taken before any vertex is added: it is both the length to pad up to and the shift for the
    // new indices.
    const int base = vertices.count();
    List<Vec3> turnedNormals = source.normals;
    if (useTransform) {
        for (Vec3& normal : turnedNormals)
            normal = part.transform.transformVector(normal).normalized();
    }
    appendPadded(uvs, base, source.uvs, source.vertices.size());
    appendPadded(colors, base, source.colors, source.vertices.size());
    appendPadded(normals, base, turnedNormals, source.vertices.size());
    // Copies all the vertices of the source, even those its chosen sub-mesh does not use, so that
    // adding `base` is enough: index 2 after four vertices becomes 6.
    for (const Vec3& point : source.vertices)
        vertices.push_back(useTransform ? part.transform.transformPoint(point) : point);
    for (const int index : source.subMeshes[part.subMesh])
        indices.push_back(base + index);
}

Bounds Mesh::bounds() const
{
    return m_bounds ? *m_bounds : measure();
}

void Mesh::setBounds(const Bounds& bounds)
{
    m_bounds = bounds;
}

void Mesh::recalculateBounds()
{
    m_bounds = measure();
}

Bounds Mesh::measure() const
{
    if (vertices.empty())
        return {};
    // Begins at a real point so that the origin is not drawn into the box.
    Bounds box{vertices.front(), {}};
    for (const Vec3& point : vertices)
        box.include(point);
    return box;
}

Bounds transformBounds(const Mat4& matrix, const Bounds& bounds)
{
    Vec3 size;
    for (const Vec3 axis : {Vec3::right(), Vec3::up(), Vec3::forward()}) {
        const Vec3 edge = matrix.transformVector(axis * bounds.size);
        // Adds up how far each turned edge reaches along each axis; absolute values keep opposite
        // directions from cancelling out. A 2 by 2 square turned by 45 degrees measures about 2.83
        // each way.
        size += {std::abs(edge.x), std::abs(edge.y), std::abs(edge.z)};
    }
    return {matrix.transformPoint(bounds.center), size};
}

} // namespace platform
