#include "games/baldrun01/Baldrun01FreeSpins.h"

#include "core/text/CommonText.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"

namespace casino {

REGISTER_COMPONENT(Baldrun01FreeSpins, TumbleFreeSpinGame);

void Baldrun01FreeSpins::describe(Description<Baldrun01FreeSpins>& type)
{
    type.field("freespinAwardAnimation", &Baldrun01FreeSpins::freespinAwardAnimation)
        .field("postAwardPause", &Baldrun01FreeSpins::postAwardPause)
        .field("amountTextLabel", &Baldrun01FreeSpins::amountTextLabel)
        .field("preAwardPause", &Baldrun01FreeSpins::preAwardPause);
}

Routine Baldrun01FreeSpins::showUpdatedSpins(int numberOfSpins)
{
    // Nothing waits for this award, so the engine is held busy until it ends: otherwise a spin that won spins as the
    // last of the run would find none left and end the run, or the next spin would start from the old count.
    engine->effectInProgress = true;
    if (amountTextLabel)
        amountTextLabel->setText(CommonText::formatNumber(numberOfSpins));
    if (preAwardPause != 0)
        co_yield RuxoWaitForSeconds(preAwardPause);
    if (freespinAwardAnimation.targetAnimator)
        co_yield StartCoroutine(AnimationListController::playAnimationInformation(freespinAwardAnimation, true));
    if (const Held<FreeSpinGame> game = FreeSpinGame::instance())
        game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() + numberOfSpins);
    co_yield RuxoWaitForSeconds(postAwardPause);
    engine->effectInProgress = false;
}

} // namespace casino
