/*
 * Hands the component's curve settings to the mesh's material, on enabling and then each frame.
 * The x bounds are kept relative to the object but sent in world space, so a move makes the sent
 * values stale. warp() therefore remembers the last position it sent and skips frames in which
 * that has not changed.
 */
#include "ui/effects/meshes/EllipticalMeshWarp.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(EllipticalMeshWarp, Component);

void EllipticalMeshWarp::describe(Description<EllipticalMeshWarp>& type)
{
    type.field("a_left", &EllipticalMeshWarp::a_left)
        .field("b_left", &EllipticalMeshWarp::b_left)
        .field("xbound_left", &EllipticalMeshWarp::xbound_left)
        .field("xoffset_left", &EllipticalMeshWarp::xoffset_left)
        .field("a_right", &EllipticalMeshWarp::a_right)
        .field("b_right", &EllipticalMeshWarp::b_right)
        .field("xbound_right", &EllipticalMeshWarp::xbound_right)
        .field("xoffset_right", &EllipticalMeshWarp::xoffset_right)
        .field("world_y_center", &EllipticalMeshWarp::world_y_center)
        .field("alwaysUpdate", &EllipticalMeshWarp::alwaysUpdate);
}

void EllipticalMeshWarp::warp()
{
    const Vec3 position = transform()->position();
    // A field changed while the object stands still reaches the material only with alwaysUpdate
    // set or through forceWarp().
    if (!warpMeshRenderer || (lastWorldPos == position && !alwaysUpdate))
        return;
    lastWorldPos = position;
    const Shared<Material> material = warpMeshRenderer->material();
    material->setVector("_Warp_Parameters_Left", {a_left, b_left, position.x + xbound_left, xoffset_left});
    material->setVector("_Warp_Parameters_Right", {a_right, b_right, position.x + xbound_right, xoffset_right});
    material->setFloat("_Warp_World_Y_Center", world_y_center);
}

void EllipticalMeshWarp::forceWarp()
{
    // An empty optional equals no position, so the check in warp() can't take the object for
    // unmoved.
    lastWorldPos.reset();
    warp();
}

void EllipticalMeshWarp::onCreate()
{
    warpMeshRenderer = component<MeshRenderer>();
}

} // namespace casino
