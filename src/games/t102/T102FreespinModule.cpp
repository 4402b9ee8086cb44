/*
 * Hands the sparkle to flyStraightFacingSpinCount, so the motion itself is defined outside this
 * class.
 */
#include "games/t102/T102FreespinModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(T102FreespinModule, Hot01FreespinModule);

void T102FreespinModule::animate(Ref<SceneObject> sparkleEffect)
{
    flyStraightFacingSpinCount(sparkleEffect);
}

} // namespace casino
