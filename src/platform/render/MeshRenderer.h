#pragma once

#include "platform/render/Renderer.h"

namespace platform {

class Mesh;

/// Holds a mesh and draws each of its sub-meshes with the material of the same index.
class MeshRenderer : public Renderer {
public:
    static void describe(Description<MeshRenderer>& type);

    /// The mesh as it is, which others may be using too. Until one is set, it is a centred rectangle.
    Shared<Mesh> sharedMesh() const;
    /// The renderer's own copy, made on first use. It is a new, empty mesh if there was none.
    Shared<Mesh> mesh();
    void setMesh(Shared<Mesh> mesh);

    Bounds bounds() const override;
    void draw(DrawList& list) override;

private:
    mutable Shared<Mesh> m_mesh;
    std::optional<Vec2> m_rectangleSize = Vec2::one();
    bool m_ownsMesh = false;
};

} // namespace platform
