/*
 * Lends out meshes by size and takes them back for reuse. A mesh is either in usedMeshes or in the
 * pool, and releaseUsedMeshes takes back the lent ones together, so their contents must have been
 * copied by then.
 */
#include "slots/display/outlines/DrawerCache.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace casino {

namespace {

constexpr int MOST_MESHES_PER_RELEASE = 1000;

void emptyDrawerCache()
{
    DrawerCache::usedMeshes.clear();
    DrawerCache::meshPool().clear();
    DrawerCache::materialPool().clear();
}

} // namespace

REGISTER_SHUTDOWN(emptyDrawerCache);

DrawerCache::MaterialPool& DrawerCache::materialPool()
{
    static MaterialPool pool;
    return pool;
}

DrawerCache::MeshPool& DrawerCache::meshPool()
{
    static MeshPool pool;
    return pool;
}

Shared<PaylineMesh> DrawerCache::getPaylineMesh(int vertices, int triangles)
{
    List<Shared<PaylineMesh>>& stack = meshPool()[vertices][triangles];
    const auto record = stack.empty() ? makeShared<PaylineMesh>() : stack.takeAt(stack.count() - 1);
    record->vertexCount = vertices;
    record->triangleCount = triangles;
    if (record->mesh)
        record->mesh->clear();
    else
        record->mesh = makeShared<Mesh>();
    usedMeshes.push_back(record);
    return record;
}

void DrawerCache::releasePaylineMesh(Shared<PaylineMesh> oldMesh)
{
    // The record is held by value because releaseUsedMeshes passes the list's own front element,
    // which a reference would lose on removal.
    meshPool()[oldMesh->vertexCount][oldMesh->triangleCount].push_back(oldMesh);
    usedMeshes.remove(oldMesh);
}

void DrawerCache::releaseUsedMeshes()
{
    // Each pass removes one mesh. With 1200 in use, 1000 go back, 200 stay in use and the error is
    // logged.
    for (int released = 0; released < MOST_MESHES_PER_RELEASE && !usedMeshes.empty(); ++released)
        releasePaylineMesh(usedMeshes.front());
    if (!usedMeshes.empty())
        logError("Infinite loop detected in DrawerCache.releaseUsedMeshese()!");
}

} // namespace casino
