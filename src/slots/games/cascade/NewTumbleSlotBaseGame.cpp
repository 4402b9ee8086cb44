#include "slots/games/cascade/NewTumbleSlotBaseGame.h"

#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/BigWinEffect.h"
#include "slots/engine/TumbleSlotEngine.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(NewTumbleSlotBaseGame, SlotBaseGame);

void NewTumbleSlotBaseGame::setEngine()
{
    forceUseCarryOverPayout = true;
    engine = makeShared<TumbleSlotEngine>(Ref<ReelGame>(this));
}

void NewTumbleSlotBaseGame::onBigWinNotification(int64_t payout)
{
    isBigWinBlockingGame = true;
    SlotBaseGame::onBigWinNotification(payout);
    if (bigWinEffect)
        bigWinEffect->bigWinEndCallback = {this, &NewTumbleSlotBaseGame::onBigWinEffectEnded};
}

/// A big win that the cascade's last stop did not take down holds the game until its effect has gone, as any
/// machine's does, and then goes on.
void NewTumbleSlotBaseGame::onBigWinEffectEnded(int64_t payout)
{
    isBigWinBlockingGame = false;
    bigWinEndCallback(payout);
}

Routine NewTumbleSlotBaseGame::doReelsStopped()
{
    // The big win stays up while steps are still to fall.
    if (_reevaluationSpinsRemaining == 0)
        co_yield StartCoroutine(endCascadeBigWin());

    if (!_currentReevaluationSpin) {
        // The spin's own stop, a bonus or not, is evaluated as any machine's is.
        co_yield StartCoroutine(SlotBaseGame::doReelsStopped());
        co_yield nullptr;
        co_return;
    }

    const Shared<SlotOutcome> step = _currentReevaluationSpin;
    step->processBonus();
    if (!step->isBonus())
        co_yield StartCoroutine(SlotBaseGame::doReelsStopped());
    else if (!(playFreespinsInBasegame && step->isGifting))
        co_yield StartCoroutine(createStepBonus());
    co_yield nullptr;
}

Routine NewTumbleSlotBaseGame::createStepBonus()
{
    const bool isCreatedByModule = !modulesThat(&SlotModule::needsToLetModuleCreateBonusGame).all().empty();
    if (banners.empty()) {
        for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPreBonusGameCreated))
            co_yield StartCoroutine(module->executeOnPreBonusGameCreated());
    }
    if (isCreatedByModule)
        co_return;
    // A bonus that is only created would never be played.
    createBonus();
    co_yield StartCoroutine(doPlayBonusAcquiredEffects());
    doSpecialOnBonusGameStart();
    isBonusOutcomePlayed = false;
    startBonus();
}

Routine NewTumbleSlotBaseGame::onBonusGameEndedCorroutine()
{
    const Shared<SlotOutcome> bonusStep = _currentReevaluationSpin;
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    // Back from the bonus, the step's own wins and the bonus's pay may be rolled up first, and the end of that rollup
    // goes on with the cascade by itself.
    co_yield nextFrame;
    while (bonusStep && _currentReevaluationSpin == bonusStep && isSpinBlocked())
        co_yield nextFrame;
    if (!bonusStep || _currentReevaluationSpin != bonusStep)
        co_return;
    if (hasReevaluationSpinsRemaining())
        startNextReevaluationSpin();
    else
        co_yield StartCoroutine(endCascade());
    // The bonus of the spin's own stop was entered through the usual evaluation, which the presenter's return goes on
    // with.
}

/// A bonus on the last step leaves no step to go on with.
Routine NewTumbleSlotBaseGame::endCascade()
{
    co_yield StartCoroutine(endCascadeBigWin());
}

/// The last stop takes the big win down before it is evaluated, and then goes on as after any stop. The effect's own
/// end would go on once more, into the next spin, so here it only removes the effect, and the stop waits for that.
Routine NewTumbleSlotBaseGame::endCascadeBigWin()
{
    if (const Ref<BigWinEffect> effect = bigWinEffect) {
        effect->bigWinEndCallback = {this, &NewTumbleSlotBaseGame::endBigWinEffect};
        co_yield StartCoroutine(effect->endBigWin());
        while (effect && effect->isAnimating)
            co_yield nextFrame;
    }
    isBigWinBlockingGame = false;
}

Routine NewTumbleSlotBaseGame::onEndRollup(bool isAllowingContinueWhenReady)
{
    if (bigWinEffect && hasReevaluationSpinsRemaining()) {
        isBigWinBlockingGame = false;
        runningPayoutRollupValue += std::exchange(lastPayoutRollupValue, 0);
    } else if (bigWinEffect || isAllowingContinueWhenReady) {
        // A big win that first shows at the cascade's last stop ends as any machine's does.
        co_yield StartCoroutine(SlotBaseGame::onEndRollup(isAllowingContinueWhenReady));
    }
}

} // namespace casino
