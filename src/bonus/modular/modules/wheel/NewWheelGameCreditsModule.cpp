/*
 * Pays the credits of a wheel round's first entry once the wheel has stopped. The readiness check
 * looks the round up and stores it in a field, and the execute step reads that field without
 * checking it again, so the check must have returned true first. Payment then runs through two
 * rollup overloads, from an amount to a start and end value.
 */
#include "bonus/modular/modules/wheel/NewWheelGameCreditsModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(NewWheelGameCreditsModule, WheelGameModule);

void NewWheelGameCreditsModule::describe(Description<NewWheelGameCreditsModule>& type)
{
    using M = NewWheelGameCreditsModule;
    type.field("animationsToPlayOnSpinComplete", &M::animationsToPlayOnSpinComplete)
        .field("rollupAnimations", &M::rollupAnimations)
        .field("rollupFinishedAnimations", &M::rollupFinishedAnimations)
        .field("delayBeforeRollup", &M::delayBeforeRollup);
}

bool NewWheelGameCreditsModule::needsToExecuteOnSpinComplete()
{
    round = WonSlice::roundOf(*roundVariantParent);
    if (!round) {
        logError("Attempting to find the round, but no round can be found.");
        return false;
    }
    // This guard is what lets the code below, and executeOnSpinComplete, index entry 0.
    if (round->entryCount() == 0) {
        logError("Round.entries not defined.");
        return false;
    }
    // With 0 credits the whole step is skipped, including its animations and delay.
    return (*round->entries)[0]->credits() > 0;
}

Routine NewWheelGameCreditsModule::executeOnSpinComplete()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationsToPlayOnSpinComplete));
    co_yield RuxoWaitForSeconds(delayBeforeRollup);
    co_yield StartCoroutine(rollupCredits((*round->entries)[0]->credits(), true));
}

Routine NewWheelGameCreditsModule::rollupCredits(int64_t credits, bool addCredits)
{
    // Read when the rollup begins, after the animations and the delay. With a payout of 500 and a
    // win of 200, it counts from 500 to 700.
    const int64_t start = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(rollupCredits(start, start + credits, addCredits));
}

Routine NewWheelGameCreditsModule::rollupCredits(int64_t startValue, int64_t endValue, bool addCredits)
{
    // The class name is needed: the overloads declared in this class hide the base's rollupCredits
    // from an unqualified call.
    co_yield StartCoroutine(ChallengeGameModule::rollupCredits(
        rollupAnimations, rollupFinishedAnimations, startValue, endValue, addCredits));
}

} // namespace casino
