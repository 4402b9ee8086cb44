#include "games/shark03/Shark03Pickem.h"

#include "platform/math/Quat.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Shark03Pickem, GenericPickemOutcomePickemGame);

void Shark03Pickem::doSpecialOnFighterBeforeTween(Ref<SceneObject> fighterParent, Ref<SceneObject> location)
{
    const Ref<Transform> fighter = fighterParent->transform();
    const Vec3 from = fighter->position();
    const Vec3 to = location->transform()->position();
    Vec3 facing{1, 0, 0};
    if (from.x > to.x) {
        fighter->setLocalScale({-1, 1, 1});
        facing = {-1, 0, 0};
    }
    const Vec3 path = Vec3{to.x, to.y, 0} - Vec3{from.x, from.y, 0};
    // A spot right on the fighter gives no axis to turn about, and so no turn.
    const Vec3 axis = cross(facing, path);
    if (axis == Vec3::zero())
        return;
    fighter->setLocalRotation(fighter->localRotation() * Quat::angleAxis(angleBetween(facing, path), axis));
}

} // namespace casino
