/*
 * Reveals picks that move the player on, alone or together with credits, extra picks or both. Each
 * variant has its own test for the entries it takes and wraps the reveal of its base class: labels
 * are filled first, the base reveal is waited for, and extra picks and credits follow. The outcome
 * is read from pickingVariantParent, the current pick for a click and the current leftover for a
 * leftover. The animation to play is handed over by writing its name on the item before the base
 * reveal starts.
 */
#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndAdditionalPicksAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndAdditionalPicksModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndCreditsModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksModule.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

// The second name repeats the direct base from the class declaration; keep the two in step when a
// class moves under another base.
REGISTER_COMPONENT(PickingGameAdvanceModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameAdvanceAndCreditsModule, PickingGameAdvanceModule);
REGISTER_COMPONENT(PickingGameAdvanceAndAdditionalPicksModule, PickingGameAdvanceModule);
REGISTER_COMPONENT(PickingGameAdvanceAndAdditionalPicksAndCreditsModule, PickingGameAdvanceAndAdditionalPicksModule);

using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

void PickingGameAdvanceModule::describe(Description<PickingGameAdvanceModule>& type)
{
    using M = PickingGameAdvanceModule;
    type.field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &M::REVEAL_AUDIO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY);
}

bool PickingGameAdvanceModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Looks only at null and the advance flag, so an entry that advances with 500 credits passes
    // here as well as in the credits variant.
    return pickData && pickData->canAdvance();
}

Routine PickingGameAdvanceModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // An empty name turns a sound off. Neither sound is waited for, so both delays count from the
    // start of this routine and not from the end of the reveal.
    if (!REVEAL_AUDIO.empty())
        Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO), REVEAL_AUDIO_DELAY);
    if (!REVEAL_VO_AUDIO.empty())
        Audio::playWithDelay(Audio::soundMap(REVEAL_VO_AUDIO), REVEAL_VO_DELAY);
    // Has to be set before the base routine starts, since the name reaches the reveal through the
    // item.
    pickItem->REVEAL_ANIMATION = REVEAL_ANIMATION_NAME;
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
}

Routine PickingGameAdvanceModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // Without a leftover outcome the item keeps the grey animation it already had; the sound and
    // the base reveal still run.
    if (pickingVariantParent->getCurrentLeftoverOutcome())
        leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

void PickingGameAdvanceModule::showAdvanceCredits(const Ref<PickingGameBasePickItem>& pickItem, int64_t credits) const
{
    // An item without an advance credit component is passed over without a log, unlike in
    // revealCreditLeftover().
    if (const Ref<PickingGameCreditPickItem> item = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
            pickItem->sceneObject(), CreditType::Advance))
        item->setCreditLabels(credits);
}

// Both parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's temporary string could dangle once the routine is suspended.
Routine PickingGameAdvanceModule::revealCreditLeftover(
    Ref<PickingGameBasePickItem> leftover, std::string missingCreditItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameCreditPickItem> item =
        PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(leftover->sceneObject(), CreditType::Advance);
    // With no entry there is no amount to show, so a missing credit component is not reported
    // either.
    if (entry) {
        if (item) {
            item->setCreditLabels(entry->credits());
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
        } else {
            // Only the amount is lost here: the plain advance leftover below sets the grey
            // animation itself and still turns the item.
            logError(missingCreditItem);
        }
    }
    // The plain advance leftover plays the leftover sound; playing it here too would start it twice in one frame.
    co_yield StartCoroutine(PickingGameAdvanceModule::executeOnRevealLeftover(leftover));
}

bool PickingGameAdvanceAndCreditsModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // An advance of 0 credits fails this test and is left to the plain advance module.
    return pickData && pickData->canAdvance() && pickData->credits() > 0;
}

Routine PickingGameAdvanceAndCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // Entry and amount are read before the first wait, so the sum rolled up after the reveal is
    // the one written on the label.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int64_t credits = entry->credits();
    // Written before the reveal so that the labels already hold the amount when the item turns.
    showAdvanceCredits(pickItem, credits);
    co_yield StartCoroutine(PickingGameAdvanceModule::executeOnItemClick(pickItem));
    // The rollup waits for the reveal to end, and an amount of 0 skips it.
    if (credits > 0)
        co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine PickingGameAdvanceAndCreditsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // The shared helper does the work; this class only supplies the error text that names it.
    co_yield StartCoroutine(revealCreditLeftover(leftover,
        "PickingGameAdvanceAndCreditsModule.executeOnRevealLeftover() - leftover item didn't have an attached "
        "PickingGameCreditPickItem!"));
}

void PickingGameAdvanceAndAdditionalPicksModule::describe(Description<PickingGameAdvanceAndAdditionalPicksModule>& type)
{
    using M = PickingGameAdvanceAndAdditionalPicksModule;
    type.field("shouldUpdatePicksRemainingImmediately", &M::shouldUpdatePicksRemainingImmediately)
        .field("DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE", &M::DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE);
}

bool PickingGameAdvanceAndAdditionalPicksModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Credits are not looked at, so an entry with 2 extra picks and 500 credits passes here as
    // well as in the variant that pays both.
    return pickData && pickData->canAdvance() && pickData->additonalPicks() > 0;
}

Routine PickingGameAdvanceAndAdditionalPicksModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The advance reveal runs to its end before any picks are awarded.
    co_yield StartCoroutine(PickingGameAdvanceModule::executeOnItemClick(pickItem));
    // The entry is fetched after the reveal, so the variant's current pick must still be this one
    // when the animation ends.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    if (entry->additonalPicks() < 1)
        co_return;
    // Waiting for the award lets the credits variant, which wraps this routine, start its rollup
    // only after the picks have been given.
    co_yield StartCoroutine(
        PickingGameIncreasePicksModule::awardPicks(pickingVariantParent, pickItem, entry->additonalPicks(), 0,
            shouldUpdatePicksRemainingImmediately, DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE));
}

bool PickingGameAdvanceAndAdditionalPicksAndCreditsModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // All three parts are needed: an advance with 2 picks and 500 credits passes, while the same
    // advance with 0 credits does not.
    return pickData && pickData->canAdvance() && pickData->additonalPicks() >= 1 && pickData->credits() > 0;
}

Routine PickingGameAdvanceAndAdditionalPicksAndCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // For 2 picks and 500 credits the order is: 500 on the labels, the advance reveal, the award
    // of 2 picks, then the rollup of 500. The amount is kept in a local so that it outlasts the
    // waits between.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int64_t credits = entry->credits();
    showAdvanceCredits(pickItem, credits);
    co_yield StartCoroutine(PickingGameAdvanceAndAdditionalPicksModule::executeOnItemClick(pickItem));
    // There is no check for 0 here; the routine relies on the entry having passed
    // shouldHandleOutcomeEntry(), which asks for credits above 0.
    co_yield StartCoroutine(rollupCredits(credits, true));
}

} // namespace casino
