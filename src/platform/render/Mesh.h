#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"

#include <optional>
#include <string>

namespace platform {

class FieldSource;
class Mesh;

/// One of the meshes that Mesh::combine() puts together.
struct MeshPart {
    Shared<Mesh> mesh;
    int subMesh = 0;
    Mat4 transform;
};

/// Triangles over a list of points, in one or more sub-meshes that are each drawn with a material of their own.
class Mesh : public Counted {
public:
    /// An upright rectangle in the plane z = 0.
    static Shared<Mesh> quad(Rect area = {-0.5f, -0.5f, 1, 1}, Rect uvArea = {0, 0, 1, 1});
    /// The side of a drum about the y axis, with the texture wrapped once around it.
    static Shared<Mesh> drum(float radius, float height, int segments = 32);
    /// From a template, as described in docs/drawing.md.
    static Shared<Mesh> fromData(const FieldSource& source);
    Shared<Mesh> copy() const;

    void clear();

    /// The indices of all sub-meshes, three to a triangle.
    List<int> triangles() const;
    /// Makes these the only sub-mesh.
    void setTriangles(List<int> indices);

    /// Replaces the contents with the parts, as one sub-mesh or as one for each part.
    void combine(const List<MeshPart>& parts, bool mergeSubMeshes = true, bool useTransforms = true);

    /// The box that was last set or calculated. A mesh that never had one answers with the box of its points.
    Bounds bounds() const;
    void setBounds(const Bounds& bounds);
    void recalculateBounds();

    std::string name;
    List<Vec3> vertices;
    /// Each of these three is empty or as long as `vertices`.
    List<Vec2> uvs;
    List<Color> colors;
    List<Vec3> normals;
    List<List<int>> subMeshes;

private:
    Bounds measure() const;
    void append(const MeshPart& part, List<int>& indices, bool useTransform);

    std::optional<Bounds> m_bounds;
};

/// The upright box around a transformed one.
Bounds transformBounds(const Mat4& matrix, const Bounds& bounds);

} // namespace platform
