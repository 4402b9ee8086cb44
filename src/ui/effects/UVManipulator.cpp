/*
 * Builds a quad and maps its texture from the pose of a controlling transform. Each update levels
 * the controller, gathers what the mapping depends on and rewrites the texture coordinates only
 * when something differs from the last time.
 */
#include "ui/effects/UVManipulator.h"

#include "core/math/CommonMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(UVManipulator, RuxoCoroutineBehaviour);

// The order matters: the triangles and the recentring pick corners by index, with 0 and 1 at the
// bottom and 0 and 2 on the left.
static const List<Vec2> corners = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};

void UVManipulator::describe(Description<UVManipulator>& type)
{
    type.field("controlTransform", &UVManipulator::controlTransform)
        .field("uvCenter", &UVManipulator::uvCenter)
        .field("scaleWithController", &UVManipulator::scaleWithController)
        .field("rectangleFriendly", &UVManipulator::rectangleFriendly);
}

void UVManipulator::update()
{
    if (!mesh)
        setUp();
    controlTransform->setEulerAngles({0, 0, controlTransform->eulerAngles().z});
    controlTransform->setLocalPosition(controlTransform->localPosition().withZ(1));
    if (std::exchange(recenterController, false)) {
        // Edges at 0.2 and 1.2 give a centre of 0.7. The position is then zeroed, or the pan would
        // count twice.
        uvCenter = {(mesh->uvs[0].x + mesh->uvs[1].x) / 2, (mesh->uvs[0].y + mesh->uvs[2].y) / 2};
        controlTransform->setLocalPosition({0, 0, 1});
    }

    const Inputs now{controlTransform->localPosition().xy(), controlTransform->localScale().xy(),
        controlTransform->parent()->localScale().xy(), uvCenter, controlTransform->localEulerAngles().z,
        rectangleFriendly};
    // The starting angle of -9999 in last makes the first update differ, and so apply.
    if (now != last)
        apply(now);
}

void UVManipulator::setUp()
{
    const Ref<MeshRenderer> renderer = sceneObject()->componentOrAdd<MeshRenderer>();
    if (!controlTransform) {
        rectangleFriendly = true;
        // The size comes from the mesh the renderer already has, so it must be read before setMesh
        // below.
        transform()->setLocalScale(renderer->bounds().size.withZ(1));
        controlTransform = SceneObject::create(sceneObject()->name() + "_Controller", transform())->transform();
    }
    mesh = makeShared<Mesh>();
    for (const Vec2 corner : corners) {
        mesh->vertices.push_back(Vec3::from(corner));
        mesh->uvs.push_back(corner + uvCenter);
    }
    mesh->setTriangles({2, 3, 1, 2, 1, 0});
    renderer->setMesh(mesh);
}

void UVManipulator::apply(const Inputs& now)
{
    if (rectangleFriendly && scaleWithController && last.scale.x != 0 && last.scale.y != 0) {
        // A controller scale going from 2 to 3 takes a parent scale of 4 to 6. This needs the old
        // scale, so last is replaced only at the end.
        const Vec2 growth{now.scale.x / last.scale.x, now.scale.y / last.scale.y};
        transform()->setLocalScale(Vec3::from(now.parentScale * growth, transform()->localScale().z));
    }
    const Vec2 window = rectangleFriendly ? now.parentScale : Vec2::one();
    for (int i = 0; i < corners.count(); ++i)
        mesh->uvs[i] =
            CommonMath::rotatePointAroundPoint(uvCenter, (corners[i] - now.position) * window, now.angle, now.scale);
    last = now;
}

} // namespace casino
