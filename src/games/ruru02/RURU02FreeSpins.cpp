/*
 * Adds a step between the reels stopping and the normal end of a free spin, in which diamonds from
 * a pool prepared in onCreate bring in the wilds of that spin.
 */
#include "games/ruru02/RURU02FreeSpins.h"

#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(RURU02FreeSpins, FreeSpinGame);

void RURU02FreeSpins::describe(Description<RURU02FreeSpins>& type)
{
    type.field("diamondInfo", &RURU02FreeSpins::diamondInfo).field("revealTemplate", &RURU02FreeSpins::revealTemplate);
}

void RURU02FreeSpins::onCreate()
{
    FreeSpinGame::onCreate();
    diamondInfo.diamondPool = TriggerWildFlights::poolOf(diamondInfo.diamondTemplate);
}

void RURU02FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void RURU02FreeSpins::reelsStoppedCallback()
{
    TriggerWildFlights::takeThisSpinsMutations(this);
    // The base handling is passed in as a callback because the diamonds run in a coroutine; called
    // directly here, it would run without waiting for them.
    StartCoroutine(Ruru02::doDiamondWilds(
        this, diamondInfo, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, revealTemplate));
}

} // namespace casino
