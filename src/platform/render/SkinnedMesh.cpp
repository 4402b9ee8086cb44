/*
 * Registers SkinnedMesh as a component based on MeshRenderer and lets templates fill its list of
 * bones.
 */
#include "platform/render/SkinnedMesh.h"

#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(SkinnedMesh, MeshRenderer);

void SkinnedMesh::describe(Description<SkinnedMesh>& type)
{
    type.field("bones", &SkinnedMesh::bones);
}

} // namespace platform
