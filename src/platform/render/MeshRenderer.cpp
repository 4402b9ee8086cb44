/*
 * Draws a mesh once for each material, and keeps track of whether that mesh is shared or this
 * renderer's own. sharedMesh() builds a plain rectangle on first use if only a size was given, so
 * other methods call it before they read m_mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

namespace {

/// Good until the next call.
std::span<const Vertex> verticesOf(const Mesh& mesh)
{
    static std::vector<Vertex> vertices;
    vertices.clear();
    for (int i = 0; i < mesh.vertices.count(); ++i) {
        // A mesh may lack either list; its vertices then get a zero uv or white.
        const Vec2 uv = mesh.uvs.hasIndex(i) ? mesh.uvs[i] : Vec2{};
        vertices.push_back({mesh.vertices[i], uv, mesh.colors.hasIndex(i) ? mesh.colors[i] : Color::white()});
    }
    return vertices;
}

} // namespace

REGISTER_COMPONENT(MeshRenderer, Renderer);

void MeshRenderer::describe(Description<MeshRenderer>& type)
{
    type.field("mesh", &MeshRenderer::m_mesh).field("size", &MeshRenderer::m_rectangleSize);
}

Shared<Mesh> MeshRenderer::sharedMesh() const
{
    // Centred on the origin: a size of 2 by 1 runs from (-1, -0.5) to (1, 0.5).
    if (!m_mesh && m_rectangleSize)
        m_mesh = Mesh::quad(Rect::between(*m_rectangleSize / -2, *m_rectangleSize / 2));
    return m_mesh;
}

Shared<Mesh> MeshRenderer::mesh()
{
    if (!m_ownsMesh) {
        // The first call copies, so that edits do not reach others who use the same mesh. With no
        // mesh to copy it starts an empty one.
        m_mesh = sharedMesh() ? m_mesh->copy() : makeShared<Mesh>();
        m_ownsMesh = true;
    }
    return m_mesh;
}

void MeshRenderer::setMesh(Shared<Mesh> mesh)
{
    // Compared before m_mesh is replaced. Setting the renderer's own mesh again keeps it owned;
    // after a different one, mesh() copies anew.
    m_ownsMesh = m_ownsMesh && mesh == m_mesh;
    m_mesh = std::move(mesh);
    // Otherwise setting null would bring the rectangle back.
    m_rectangleSize.reset();
}

Bounds MeshRenderer::bounds() const
{
    return transformBounds(transform()->localToWorld(), sharedMesh() ? m_mesh->bounds() : Bounds{});
}

void MeshRenderer::draw(DrawList& list)
{
    // With no sub-mesh, the index below would come out as -1.
    if (!sharedMesh() || m_mesh->subMeshes.empty())
        return;

    const std::span<const Vertex> vertices = verticesOf(*m_mesh);
    const List<Shared<Material>>& all = sharedMaterials();
    // Materials beyond the last sub-mesh draw that one again.
    for (int i = 0; i < all.count(); ++i) {
        // An empty slot draws nothing but still uses up its sub-mesh. Three materials over two
        // sub-meshes draw 0, 1 and 1.
        if (all[i])
            list.addTriangles(
                styleFor(all[i]), vertices, m_mesh->subMeshes[std::min(i, m_mesh->subMeshes.count() - 1)]);
    }
}

} // namespace platform
