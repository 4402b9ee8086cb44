/*
 * Writes credit amounts on the wheel when the round is set up, and pays the slice won when the
 * wheel stops. Setup reads the round's pay table, keeps the entries that give credits and matches
 * them to the labels by position. Payment doesn't use that list: it asks for the won slice afresh
 * and hands its credits to the round's variant.
 */
#include "bonus/modular/modules/wheel/WheelGameCreditsModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "core/text/CommonText.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(WheelGameCreditsModule, WheelGameModule);

void WheelGameCreditsModule::describe(Description<WheelGameCreditsModule>& type)
{
    using M = WheelGameCreditsModule;
    type.field("wheelLabels", &M::wheelLabels)
        .field("delayBeforeRollup", &M::delayBeforeRollup)
        .field("wheelWedgeCelebrationAnimator", &M::wheelWedgeCelebrationAnimator)
        .field("WHEEL_WEDGE_CELEBRATION_ANIMATION_NAME", &M::WHEEL_WEDGE_CELEBRATION_ANIMATION_NAME);
}

void WheelGameCreditsModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    WheelGameModule::executeOnRoundInit(round);
    populateWheelSequence();
}

void WheelGameCreditsModule::populateWheelSequence()
{
    // A round without a pay table gives an empty list, so any configured label then leads to the
    // error below.
    fullWheelEntryList = roundVariantParent->outcome->getAllWheelPaytableEntriesForRound(roundVariantParent->roundIndex)
                             .value_or(ModularChallengeGameOutcome::Entries{});
    // Emptied first, so that a second setup doesn't append to the entries of the first.
    filteredCreditList.clear();
    for (const Shared<ModularChallengeGameOutcomeEntry>& entry : fullWheelEntryList) {
        // The order of the pay table is kept but its gaps close: credits of 100, 0 and 250 leave
        // 100 and 250, so the second label shows 250. The labels must therefore be listed by
        // credit slice, not by wheel position.
        if (entry->credits() > 0)
            filteredCreditList.push_back(entry);
    }
    for (int i = 0; i < wheelLabels.count(); ++i) {
        if (i >= filteredCreditList.count()) {
            // A label beyond the pay table's credit slices has nothing to show; it keeps its own text.
            logError(formatText("wheelLabels ({0}) outnumber the credit slices ({1}) of the round.",
                wheelLabels.count(), filteredCreditList.count()));
            break;
        }
        // An unset label is passed over but still uses up its entry, so the later labels keep
        // their amounts.
        if (wheelLabels[i]) {
            wheelLabels[i]->setText(CommonText::makeVertical(
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(filteredCreditList[i]->credits()), false)));
        }
    }
}

Routine WheelGameCreditsModule::executeOnSpinComplete()
{
    // Started without waiting, so it plays during the delay, and it plays for a slice without
    // credits too.
    if (wheelWedgeCelebrationAnimator)
        wheelWedgeCelebrationAnimator->play(WHEEL_WEDGE_CELEBRATION_ANIMATION_NAME);
    if (delayBeforeRollup != 0)
        co_yield RuxoWaitForSeconds(delayBeforeRollup);
    const Shared<ModularChallengeGameOutcomeEntry> slice = WonSlice::of(*roundVariantParent);
    // A slice that can't be found counts as 0 credits and ends the routine without payment.
    const int64_t credits = slice ? slice->credits() : 0;
    if (credits <= 0)
        co_return;
    // The credits are added before the count-up starts, so the award doesn't depend on the
    // animation finishing. A win of 250 is shown counting from 0 to 250.
    roundVariantParent->addCredits(credits);
    co_yield StartCoroutine(roundVariantParent->animateScore(0, credits));
}

} // namespace casino
