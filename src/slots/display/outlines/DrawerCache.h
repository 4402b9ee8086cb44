#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Material;
class Mesh;
} // namespace platform

namespace casino {

/// A pooled mesh, with the size that it is kept under.
struct PaylineMesh {
    int vertexCount = 0;
    /// In indices.
    int triangleCount = 0;
    Shared<Mesh> mesh;
};

/// Keeps the drawers' temporary meshes and the outlines' materials from one spin to the next.
class DrawerCache {
public:
    static constexpr int OUTLINE_KEY = 1000;
    static constexpr int INLINE_KEY = 2000;
    static constexpr int HIGHLIGHT_KEY = 3000;

    using MaterialPool = OrderedMap<int, Shared<Material>>;
    /// The free meshes, by vertex count and then by triangle count.
    using MeshPool = OrderedMap<int, OrderedMap<int, List<Shared<PaylineMesh>>>>;

    static MaterialPool& materialPool();
    static MeshPool& meshPool();

    /// An empty mesh, which counts as used until it is released.
    static Shared<PaylineMesh> getPaylineMesh(int vertices, int triangles);
    static void releasePaylineMesh(Shared<PaylineMesh> oldMesh);
    static void releaseUsedMeshes();

    static inline List<Shared<PaylineMesh>> usedMeshes;
};

} // namespace casino
