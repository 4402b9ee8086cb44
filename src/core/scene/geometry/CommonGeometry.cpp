#include "core/scene/geometry/CommonGeometry.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace casino {

Shared<Mesh> CommonGeometry::createPlane(int unitWidth, int unitDepth, float unitSpacing, float uvLoops)
{
    auto mesh = makeShared<Mesh>();
    const float uvStep = uvLoops / std::max({unitWidth, unitDepth, 1});
    for (int row = 0; row <= unitDepth; ++row) {
        for (int column = 0; column <= unitWidth; ++column) {
            mesh->vertices.push_back({column * unitSpacing, 0, row * unitSpacing});
            mesh->normals.push_back(Vec3::up());
            mesh->uvs.push_back({column * uvStep, row * uvStep});
        }
    }

    List<int> triangles;
    for (int row = 0; row < unitDepth; ++row) {
        for (int column = 0; column < unitWidth; ++column) {
            const int front = row * (unitWidth + 1) + column;
            const int back = front + unitWidth + 1;
            triangles.append({front, back, back + 1, front, back + 1, front + 1});
        }
    }
    mesh->setTriangles(std::move(triangles));
    mesh->setBounds(Bounds::between({}, {unitWidth * unitSpacing, 0, unitDepth * unitSpacing}));
    return mesh;
}

Ref<SceneObject> CommonGeometry::createPlaneObject(int unitWidth, int unitDepth, float unitSpacing, float uvLoops)
{
    const Ref<SceneObject> object = SceneObject::create("Plane");
    object->addComponent<MeshRenderer>()->setMesh(createPlane(unitWidth, unitDepth, unitSpacing, uvLoops));
    return object;
}

void CommonGeometry::rotateMesh(const Shared<Mesh>& mesh, Vec3 rotation)
{
    const Quat turn = Quat::euler(rotation);
    for (Vec3& vertex : mesh->vertices)
        vertex = turn * vertex;
}

void CommonGeometry::translateMesh(const Shared<Mesh>& mesh, Vec3 translation)
{
    for (Vec3& vertex : mesh->vertices)
        vertex += translation;
}

} // namespace casino
