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
}

Routine NewTumbleSlotBaseGame::doReelsStopped()
{
    // The big win stays up while steps are still to fall.
    if (reevaluationSpinsRemaining == 0) {
        if (bigWinEffect)
            co_yield StartCoroutine(bigWinEffect->endBigWin());
        isBigWinBlockingGame = false;
    }

    if (!currentReevaluationSpin) {
        // The spin's own stop, a bonus or not, is evaluated as any machine's is.
        co_yield StartCoroutine(SlotBaseGame::doReelsStopped());
        co_yield nullptr;
        co_return;
    }

    const Shared<SlotOutcome> step = currentReevaluationSpin;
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
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    if (currentReevaluationSpin && hasReevaluationSpinsRemaining())
        startNextReevaluationSpin();
    else if (currentReevaluationSpin)
        co_yield StartCoroutine(endCascade());
    // The bonus of the spin's own stop was entered through the usual evaluation, which the presenter's return goes on
    // with.
}

/// A bonus on the last step leaves no step to go on with.
Routine NewTumbleSlotBaseGame::endCascade()
{
    if (bigWinEffect)
        co_yield StartCoroutine(bigWinEffect->endBigWin());
    isBigWinBlockingGame = false;
}

Routine NewTumbleSlotBaseGame::onEndRollup(bool isAllowingContinueWhenReady)
{
    if (bigWinEffect) {
        isBigWinBlockingGame = false;
        runningPayoutRollupValue += std::exchange(lastPayoutRollupValue, 0);
    } else if (isAllowingContinueWhenReady) {
        co_yield StartCoroutine(SlotBaseGame::onEndRollup(true));
    }
}

} // namespace casino
