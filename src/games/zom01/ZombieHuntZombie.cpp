/*
 * Registers the zombie component and exposes its parts by name; Zom01Pickem shows, hides and
 * animates them as shots and reveals come in.
 */
#include "games/zom01/ZombieHuntZombie.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(ZombieHuntZombie, RuxoCoroutineBehaviour);

void ZombieHuntZombie::describe(Description<ZombieHuntZombie>& type)
{
    // The effect anchor is the parent given to the trail, splat and explosion effects.
    type.field("captionAnim", &ZombieHuntZombie::captionAnim)
        .field("visuals", &ZombieHuntZombie::visuals)
        .field("effectAnchor", &ZombieHuntZombie::effectAnchor)
        .field("gameOverTexture", &ZombieHuntZombie::gameOverTexture)
        .field("scoreLabel", &ZombieHuntZombie::scoreLabel);
}

} // namespace casino
