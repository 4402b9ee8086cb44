/*
 * Plays a free spin's wilds through the base game's shared staging and lets the spin end only when
 * that staging calls back.
 */
#include "games/duzurudu01/Duzurudu01FreeSpins.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Duzurudu01FreeSpins, FreeSpinGame);

void Duzurudu01FreeSpins::describe(Description<Duzurudu01FreeSpins>& type)
{
    type.field("duzuruduInfo", &Duzurudu01FreeSpins::duzuruduInfo)
        .field("revealTemplate", &Duzurudu01FreeSpins::revealTemplate);
}

void Duzurudu01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Duzurudu01FreeSpins::reelsStoppedCallback()
{
    TriggerWildFlights::takeThisSpinsMutations(this);
    // FreeSpinGame's own handler is passed on as the continuation instead of being called here, so
    // the spin stays open while cells are still turning.
    StartCoroutine(Duzurudu01::doDuzuruduWilds(
        this, duzuruduInfo, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, revealTemplate));
}

} // namespace casino
