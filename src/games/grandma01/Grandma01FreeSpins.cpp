/*
 * Runs the base game's sleigh staging on the free spins' own scene references and pools, and hands
 * the stop to `FreeSpinGame` when the staging calls back.
 */
#include "games/grandma01/Grandma01FreeSpins.h"

#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Grandma01FreeSpins, FreeSpinGame);

void Grandma01FreeSpins::describe(Description<Grandma01FreeSpins>& type)
{
    type.field("sleighInfo", &Grandma01FreeSpins::sleighInfo)
        .field("mutationReveal", &Grandma01FreeSpins::mutationReveal);
}

void Grandma01FreeSpins::onCreate()
{
    FreeSpinGame::onCreate();
    // The `true` makes the staging skip the scatter animation.
    sleighs = Grandma01::sleighsOf(sleighInfo, mutationReveal, true);
}

void Grandma01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Grandma01FreeSpins::reelsStoppedCallback()
{
    // This comes before the staging, which looks for the spin's grid as soon as it starts.
    TriggerWildFlights::takeThisSpinsMutations(this);
    StartCoroutine(Grandma01::doSleighWilds(this, sleighs, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}));
}

} // namespace casino
