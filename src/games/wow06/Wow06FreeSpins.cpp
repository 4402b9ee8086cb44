/*
 * Runs the base game's dragon staging after each free spin, with this game's own dragons and its
 * own end of spin as the continuation. Unlike the base game, it shows a trigger's landing without
 * asking whether the fire is running.
 */
#include "games/wow06/Wow06FreeSpins.h"

#include "games/wow06/Wow06.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Wow06FreeSpins, FreeSpinGame);

void Wow06FreeSpins::describe(Description<Wow06FreeSpins>& type)
{
    type.field("leftDragonAnimator", &Wow06FreeSpins::leftDragonAnimator)
        .field("rightDragonAnimator", &Wow06FreeSpins::rightDragonAnimator);
}

void Wow06FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Wow06FreeSpins::reelsStoppedCallback()
{
    // This spin's mutations are taken over before the staging starts, because doAnimationWilds
    // asks for the grid to stage.
    TriggerWildFlights::takeThisSpinsMutations(this);
    StartCoroutine(Wow06::doAnimationWilds(this, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, nullptr,
        leftDragonAnimator, rightDragonAnimator));
}

Routine Wow06FreeSpins::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    Wow06::animateLandedTriggers(stoppedReel);
    co_return;
}

} // namespace casino
