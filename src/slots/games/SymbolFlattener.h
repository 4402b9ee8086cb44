#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
} // namespace platform

namespace casino {

/// Merges the meshes of a symbol's art into one, with a sub-mesh for each run of parts that share a material.
class SymbolFlattener {
public:
    /// Sprites, labels and rich texts have no mesh that could be merged.
    static bool canFlatten(const Ref<SceneObject>& art);

    /// Takes the visible parts as they are now, in world space.
    explicit SymbolFlattener(const Ref<SceneObject>& art);

    void mergeInto(const Ref<MeshRenderer>& target, const std::string& meshName) const;

private:
    struct MeshRenderedObjectInfo {
        Bounds bounds;
        Ref<Transform> objectTransform;
        Shared<Mesh> mesh;
        Shared<Material> sharedMaterial;
    };

    void addPart(const Ref<MeshRenderer>& renderer);

    /// From the back to the front.
    List<MeshRenderedObjectInfo> parts;
};

} // namespace casino
