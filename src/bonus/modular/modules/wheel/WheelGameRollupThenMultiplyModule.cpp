#include "bonus/modular/modules/wheel/WheelGameRollupThenMultiplyModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/picking/BoardWinCaption.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(WheelGameRollupThenMultiplyModule, NewWheelGameCreditsModule);

void WheelGameRollupThenMultiplyModule::describe(Description<WheelGameRollupThenMultiplyModule>& type)
{
    using M = WheelGameRollupThenMultiplyModule;
    type.field("sparkleTrailMultiplierOrigin", &M::sparkleTrailMultiplierOrigin)
        .field("sparkleTrailTarget", &M::sparkleTrailTarget)
        .field("animationsToPlayAfterRollup", &M::animationsToPlayAfterRollup)
        .field("delayBeforeMultiply", &M::delayBeforeMultiply);
}

int64_t WheelGameRollupThenMultiplyModule::reelGameMultiplier()
{
    const Ref<ReelGame> reelGame = ReelGame::activeGame();
    return reelGame ? reelGame->relativeMultiplier() : 1;
}

Routine WheelGameRollupThenMultiplyModule::executeOnSpinComplete()
{
    co_yield StartCoroutine(NewWheelGameCreditsModule::executeOnSpinComplete());
    if (reelGameMultiplier() <= 1)
        co_return;
    const AnimationListController::Routines running = makeShared<List<Shared<RuxoCoroutine>>>();
    running->push_back(StartCoroutine(playMultiplyOnDelay(delayBeforeMultiply)));
    co_yield StartCoroutine(
        AnimationListController::playListOfAnimationInformation(animationsToPlayAfterRollup, running));
}

Routine WheelGameRollupThenMultiplyModule::playMultiplyOnDelay(float delay)
{
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);
    if (sparkleTrailMultiplierOrigin && sparkleTrailTarget)
        co_yield StartCoroutine(playParticleTrail());
    // Shown, not paid: the presenter multiplies the whole bonus by the bet when it pays, the wins of earlier spins
    // with this one's, so the figure is all of it at the bet, not this slice's part alone.
    if (roundVariantParent->winLabel) {
        roundVariantParent->winLabel->setText(CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));
        // The figure is now the bonus's win at the bet, no longer the base win that the summary multiplies.
        BoardWinCaption::figureIsMultiplied(*roundVariantParent->winLabel->sceneObject());
    }
}

Routine WheelGameRollupThenMultiplyModule::playParticleTrail()
{
    co_yield StartCoroutine(sparkleTrailMultiplierOrigin->animateParticleTrail(
        sparkleTrailTarget->transform()->position(), sparkleTrailTarget->transform()));
}

} // namespace casino
