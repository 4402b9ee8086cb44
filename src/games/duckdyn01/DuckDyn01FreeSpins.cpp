/*
 * Runs the base game's duck routine on free spins and resumes the free-spin stop handling once it
 * ends.
 */
#include "games/duckdyn01/DuckDyn01FreeSpins.h"

#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn01FreeSpins, FreeSpinGame);

void DuckDyn01FreeSpins::describe(Description<DuckDyn01FreeSpins>& type)
{
    type.field("duckInfo", &DuckDyn01FreeSpins::duckInfo);
}

void DuckDyn01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void DuckDyn01FreeSpins::reelsStoppedCallback()
{
    // This has to come before the routine starts, because doDuckWilds checks the game's mutations
    // as its first step.
    TriggerWildFlights::takeThisSpinsMutations(this);
    StartCoroutine(DuckDyn01::doDuckWilds(this, duckInfo, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}));
}

} // namespace casino
