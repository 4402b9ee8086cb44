#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace platform {
class Mesh;
}

namespace casino {

/// Builds a grid mesh, and turns or moves the points of a mesh.
class CommonGeometry {
public:
    /// A grid from the origin along +x and +z, whose texture repeats `uvLoops` times along the longer side.
    static Shared<Mesh> createPlane(int unitWidth, int unitDepth, float unitSpacing, float uvLoops);
    static Ref<SceneObject> createPlaneObject(int unitWidth, int unitDepth, float unitSpacing, float uvLoops);

    /// These leave the normals and the bounds as they are.
    static void rotateMesh(const Shared<Mesh>& mesh, Vec3 rotation);
    static void translateMesh(const Shared<Mesh>& mesh, Vec3 translation);
};

} // namespace casino
