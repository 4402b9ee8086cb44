/*
 * Plays a spin as a first drop followed by its cascade steps. setOutcome() hands the steps to the
 * game with the remaining count at full, and spinReevaluatedReels() notes the winners of the step
 * on show, loads the next outcome, begins the spin and sets the reels tumbling.
 */
#include "slots/engine/TumbleSlotEngine.h"

#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/TumbleReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

Shared<SlotReel> TumbleSlotEngine::createReel() const
{
    return makeShared<TumbleReel>(reelGame);
}

void TumbleSlotEngine::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    reelGame->setReevaluationSpins(nextOutcome->getTumbleOutcomesAsSlotOutcomes());
    reelGame->setReevaluationSpinsRemaining(reelGame->reevaluationSpins().count());
    updateReelsWithOutcome(nextOutcome);
}

void TumbleSlotEngine::spinReevaluatedReels(const Shared<SlotOutcome>& spinData)
{
    previousWinningSymbols = getPreviousWinningSymbols();
    isReevaluationSpin = true;
    updateReelsWithOutcome(spinData);
    beginSpin();
    for (const auto& reel : getAllSlotReels())
        reel.as<TumbleReel>()->setReelTumbling();
}

SlotEngine::Symbols TumbleSlotEngine::getPreviousWinningSymbols() const
{
    const auto& steps = reelGame->reevaluationSpins();
    const int stepsPlayed = steps.count() - reelGame->reevaluationSpinsRemaining();
    // With 4 steps and 4 remaining none is played, so the game's own outcome is on show; with 2
    // remaining it is steps[1].
    const Shared<SlotOutcome> shown = stepsPlayed < 1 ? reelGame->outcome : steps[stepsPlayed - 1];
    return reelGame->outcomeDisplayController->getSetOfWinningSymbols(shown);
}

} // namespace casino
