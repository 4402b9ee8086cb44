/*
 * Ends each free spin through the base game's static routines: the bear's reveals first, then the
 * snowballs if there are mutations, and last the base class's callback, called once on either
 * path.
 */
#include "games/lls07/Lls07FreeSpins.h"

#include "games/lls07/Lls07.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Lls07FreeSpins, FreeSpinGame);

void Lls07FreeSpins::describe(Description<Lls07FreeSpins>& type)
{
    type.field("twSnowballSymbolTemplate", &Lls07FreeSpins::twSnowballSymbolTemplate);
}

void Lls07FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Lls07FreeSpins::onDestroy()
{
    FreeSpinGame::onDestroy();
    // Snowballs thrown here come to rest under this game's reels; they are handed over so that the
    // shared pool can go on using them.
    Lls07::unparentSnowballs();
}

void Lls07FreeSpins::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Lls07FreeSpins::reelsStoppedCoroutine()
{
    Lls07::doSpecialWildMutations(this, outcomeDisplayController, outcome);
    if (!TriggerWildFlights::hasMutations(this)) {
        FreeSpinGame::reelsStoppedCallback();
        co_return;
    }
    co_yield StartCoroutine(Lls07::doSnowballWilds(
        this, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, twSnowballSymbolTemplate));
}

} // namespace casino
