/*
 * Registers the shell component and exposes its parts by name; the behaviour is driven from
 * Zom01Pickem, which triggers the animators and sets the fired flag.
 */
#include "games/zom01/ZombieHuntShotgunShell.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(ZombieHuntShotgunShell, RuxoCoroutineBehaviour);

void ZombieHuntShotgunShell::describe(Description<ZombieHuntShotgunShell>& type)
{
    // Zom01Pickem tests these references before using them, so a shell may lack some.
    type.field("baseAnim", &ZombieHuntShotgunShell::baseAnim)
        .field("highlightAnim", &ZombieHuntShotgunShell::highlightAnim)
        .field("explosionAnim", &ZombieHuntShotgunShell::explosionAnim)
        .field("label", &ZombieHuntShotgunShell::label)
        .field("fired", &ZombieHuntShotgunShell::fired);
}

} // namespace casino
