/*
 * Plays one pick as a chain of steps, each run only if the entry has the credits or multiplier it
 * needs. executeOnItemClick takes the steps in list order and waits for each, though the rollup
 * may be left to run on. The steps meet in the game's currentMultiplier: the increase step raises
 * it, and the multiply and rollup steps read it, so the list order decides what a pick is worth.
 * Side routines hold back the new multiplier and the new credit label until the animations release
 * a flag. The subclass at the end changes when the multiplier may rise and by how much.
 */
#include "bonus/modular/modules/multipliers/PickingGameMultiplyCreditsModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplyCreditsWithMaxCardsPickedBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "bonus/modular/modules/picks/PickingGameMultipliedCreditsPickItem.h"
#include "bonus/modular/modules/picks/PickingGameMultiplierPickItem.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiplyCreditsModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameMultiplyCreditsWithMaxCardsPickedBonus, PickingGameMultiplyCreditsModule);

using Module = PickingGameMultiplyCreditsModule;
using Entry = Shared<ModularChallengeGameOutcomeEntry>;

// The strings are the keys that templates set, so they must stay as they are even if a member is
// renamed. The two isWaiting flags are left out because the running steps set them.
void Module::describe(Description<Module>& type)
{
    type.field("multiplierMiniEvents", &Module::multiplierMiniEvents)
        .field("REVEAL_CREDITS_AUDIO", &Module::REVEAL_CREDITS_AUDIO)
        .field("REVEAL_CREDITS_DELAY", &Module::REVEAL_CREDITS_DELAY)
        .field("REVEAL_CREDITS_VO_AUDIO", &Module::REVEAL_CREDITS_VO_AUDIO)
        .field("REVEAL_CREDITS_VO_DELAY", &Module::REVEAL_CREDITS_VO_DELAY)
        .field("TIME_TO_DELAY_BETWEEN_REVEALS", &Module::TIME_TO_DELAY_BETWEEN_REVEALS)
        .field("REVEAL_MULTIPLIER_AUDIO", &Module::REVEAL_MULTIPLIER_AUDIO)
        .field("REVEAL_MULTIPLIER_VO_AUDIO", &Module::REVEAL_MULTIPLIER_VO_AUDIO)
        .field("REVEAL_MULTIPLIER_VO_DELAY", &Module::REVEAL_MULTIPLIER_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &Module::REVEAL_LEFTOVER_AUDIO)
        .field("REVEAL_MULTIPLIER_ANIMATION_NAME", &Module::REVEAL_MULTIPLIER_ANIMATION_NAME)
        .field("REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME", &Module::REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME)
        .field("newMultiplierLabel", &Module::newMultiplierLabel)
        .field("increaseMultiplierAnimations", &Module::increaseMultiplierAnimations)
        .field("WAIT_TO_ADD_TO_CURRENT_MULTIPLIER_DUR", &Module::WAIT_TO_ADD_TO_CURRENT_MULTIPLIER_DUR)
        .field("REVEAL_BASE_CREDITS_ANIMATION_NAME", &Module::REVEAL_BASE_CREDITS_ANIMATION_NAME)
        .field("REVEAL_BASE_CREDITS_ANIM_OVERRIDE_DUR", &Module::REVEAL_BASE_CREDITS_ANIM_OVERRIDE_DUR)
        .field("CHANGE_MULTIPLIER_TO_BASE_CREDITS_ANIMATION_NAME",
            &Module::CHANGE_MULTIPLIER_TO_BASE_CREDITS_ANIMATION_NAME)
        .field("REVEAL_GRAY_CREDITS_ANIMATION_NAME", &Module::REVEAL_GRAY_CREDITS_ANIMATION_NAME)
        .field("creditMultiplyAnimations", &Module::creditMultiplyAnimations)
        .field("usePickItemMultiplyCreditAnimations", &Module::usePickItemMultiplyCreditAnimations)
        .field("MULTIPLY_CREDITS_ANIMATION_NAME", &Module::MULTIPLY_CREDITS_ANIMATION_NAME)
        .field("WAIT_TO_CHANGE_BASE_CREDITS_TO_MULTIPLIED_CREDITS_DUR",
            &Module::WAIT_TO_CHANGE_BASE_CREDITS_TO_MULTIPLIED_CREDITS_DUR)
        .field("SHOULD_WAIT_FOR_ROLLUP_TOTAL_CREDITS", &Module::SHOULD_WAIT_FOR_ROLLUP_TOTAL_CREDITS)
        .field("SHOULD_WAIT_FOR_ROLLUP_TO_END", &Module::SHOULD_WAIT_FOR_ROLLUP_TO_END)
        .field("particleToWinBox", &Module::particleToWinBox)
        .field("ROLLUP_DELAY", &Module::ROLLUP_DELAY)
        .field("USE_BAD_AND_GAMEOVER_PICKS", &Module::USE_BAD_AND_GAMEOVER_PICKS)
        .field("ADVANCE_MULTIPLIER_SOUND", &Module::ADVANCE_MULTIPLIER_SOUND)
        .field("advanceMultiplierSoundDelay", &Module::advanceMultiplierSoundDelay);
}

bool Module::shouldHandleOutcomeEntry(Entry pickData)
{
    if (!pickData)
        return false;
    // Bad and game-over entries are refused whatever they hold, unless the template opts in: a
    // game-over entry with 500 credits is handled only with USE_BAD_AND_GAMEOVER_PICKS set.
    if (!USE_BAD_AND_GAMEOVER_PICKS && (pickData->isBad() || pickData->isGameOver()))
        return false;
    return pickData->credits() > 0 || pickData->multiplier() > 0;
}

bool Module::shouldRevealPickemMultiplier(Entry entry)
{
    return entry->multiplier() > 0;
}

// Has the same test as the reveal but is a separate hook, so a subclass can refuse the increase
// and still let the pick's multiplier be revealed.
bool Module::shouldIncreaseCurrentMultiplier(Entry entry)
{
    return entry->multiplier() > 0;
}

bool Module::shouldRevealBaseCredits(Entry entry)
{
    return entry->credits() > 0;
}

bool Module::shouldMultiplyPickemCredits(Entry entry)
{
    return entry->credits() > 0;
}

bool Module::shouldRollupTotalCredits(Entry entry)
{
    return entry->credits() > 0;
}

// The step tests read the entry without a null check, so this relies on shouldHandleOutcomeEntry
// having turned null away. The credit label gets the base amount first; multiplyPickemCredits
// replaces it later.
Routine Module::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Entry entry = pickingVariantParent->getCurrentPickOutcome();
    if (const Ref<PickingGameCreditPickItem> credits = pickItem->sceneObject()->component<PickingGameCreditPickItem>())
        credits->setCreditLabels(entry->credits());
    if (const Ref<PickingGameMultiplierPickItem> item =
            pickItem->sceneObject()->component<PickingGameMultiplierPickItem>())
        item->setMultiplierLabel(roundVariantParent->gameParent->currentMultiplier);
    for (int i = 0; i < multiplierMiniEvents.count(); ++i) {
        switch (multiplierMiniEvents[i]) {
        case MultiplierMiniEvent::RevealPickemMultiplier:
            if (shouldRevealPickemMultiplier(entry))
                co_yield StartCoroutine(revealPickemMultiplier(pickItem, entry));
            break;
        case MultiplierMiniEvent::IncreaseCurrentMultiplier:
            if (shouldIncreaseCurrentMultiplier(entry))
                co_yield StartCoroutine(increaseCurrentMultiplier(pickItem, entry));
            break;
        case MultiplierMiniEvent::RevealBaseCredits:
            if (shouldRevealBaseCredits(entry))
                co_yield StartCoroutine(revealBaseCredits(pickItem, entry));
            break;
        case MultiplierMiniEvent::MultiplyPickemCredits:
            if (shouldMultiplyPickemCredits(entry))
                co_yield StartCoroutine(multiplyPickemCredits(pickItem, entry));
            break;
        case MultiplierMiniEvent::RollupTotalCredits:
            if (shouldRollupTotalCredits(entry)) {
                // Two flags decide how long the pick is held. SHOULD_WAIT_FOR_ROLLUP_TOTAL_CREDITS
                // waits for rollupTotalCredits, which itself ends once the count has started
                // unless SHOULD_WAIT_FOR_ROLLUP_TO_END is set too. With the defaults the pick
                // therefore waits for ROLLUP_DELAY and the payment, not for the count.
                const Shared<RuxoCoroutine> rollup = StartCoroutine(rollupTotalCredits(pickItem, entry));
                if (SHOULD_WAIT_FOR_ROLLUP_TOTAL_CREDITS)
                    co_yield rollup;
            }
            break;
        case MultiplierMiniEvent::RevealMultiplierAndOrCredits:
            // One reveal at most: an entry with multiplier 2 and 500 credits reveals its
            // multiplier here, and its credits need a RevealBaseCredits step of their own.
            if (shouldRevealPickemMultiplier(entry))
                co_yield StartCoroutine(revealPickemMultiplier(pickItem, entry));
            else if (shouldRevealBaseCredits(entry))
                co_yield StartCoroutine(revealBaseCredits(pickItem, entry));
            break;
        }
    }
}

Routine Module::revealPickemMultiplier(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    Audio::play(Audio::soundMap(REVEAL_MULTIPLIER_AUDIO));
    if (!REVEAL_MULTIPLIER_VO_AUDIO.empty())
        Audio::playWithDelay(Audio::soundMap(REVEAL_MULTIPLIER_VO_AUDIO), REVEAL_MULTIPLIER_VO_DELAY);
    // Without an animation name this step is sound only, and the piece is not revealed by it.
    if (REVEAL_MULTIPLIER_ANIMATION_NAME.empty())
        co_return;
    pickItem->setRevealAnim(REVEAL_MULTIPLIER_ANIMATION_NAME, -1);
    co_yield StartCoroutine(pickItem->revealPick(entry));
}

Routine Module::increaseCurrentMultiplier(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    // The bonus is asked for before the sound is played below, because a subclass may swap
    // ADVANCE_MULTIPLIER_SOUND while answering. With a running multiplier of 3, an entry of 2 and
    // no bonus, added is 2 and the label reads 5X while the game still holds 3.
    const int added = entry->multiplier() + getBonusMultiplier(entry);
    if (newMultiplierLabel)
        newMultiplierLabel->setText(Localize::text("{0}X", roundVariantParent->gameParent->currentMultiplier + added));
    // Must be set before the side routine starts, or that routine would find the flag clear and
    // add at once, ahead of the animations.
    isWaitingToAddToCurrentMultiplier = true;
    StartCoroutine(waitToAddToCurrentMultiplier(added));
    if (!ADVANCE_MULTIPLIER_SOUND.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(ADVANCE_MULTIPLIER_SOUND, advanceMultiplierSoundDelay);
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(increaseMultiplierAnimations));
    const Ref<LabelWrapperComponent> label =
        particleToWinBox ? roundVariantParent->winLabel : roundVariantParent->multiplierLabel;
    co_yield StartCoroutine(PickingGameTrails::fly(pickItem->sceneObject(), PickingGameTrails::Type::Multiplier,
        label ? label->transform() : nullptr, roundVariantParent->transform()));
    // Releases the side routine, which notices on its next poll. The pause after it also gives
    // that routine time to raise the multiplier before a later step reads it.
    isWaitingToAddToCurrentMultiplier = false;
    co_yield RuxoWaitForSeconds(TIME_TO_DELAY_BETWEEN_REVEALS);
}

// Serves both flags through a member pointer. With a duration above 0 it clears the flag itself
// after that time, so the loop ends at once and the animations have no say. Otherwise it polls
// once per frame until the step that set the flag clears it.
Routine Module::waitForRelease(float duration, bool Module::* flag)
{
    if (duration > 0) {
        co_yield RuxoWaitForSeconds(duration);
        this->*flag = false;
    }
    while (this->*flag)
        co_yield nullptr;
}

// Takes the amount to add, not the new total.
Routine Module::waitToAddToCurrentMultiplier(int multiplier)
{
    co_yield StartCoroutine(
        waitForRelease(WAIT_TO_ADD_TO_CURRENT_MULTIPLIER_DUR, &Module::isWaitingToAddToCurrentMultiplier));
    roundVariantParent->addToCurrentMultiplier(multiplier);
}

Routine Module::revealBaseCredits(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    Audio::playWithDelay(Audio::soundMap(REVEAL_CREDITS_AUDIO), REVEAL_CREDITS_DELAY);
    if (!REVEAL_CREDITS_VO_AUDIO.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_CREDITS_VO_AUDIO, REVEAL_CREDITS_VO_DELAY);
    // A pick with both values has shown its multiplier face, so it prefers the animation that
    // changes that face into credits. If the chosen names are empty, the piece keeps the reveal
    // animation it already has.
    if (entry->multiplier() > 0 && !CHANGE_MULTIPLIER_TO_BASE_CREDITS_ANIMATION_NAME.empty())
        pickItem->setRevealAnim(CHANGE_MULTIPLIER_TO_BASE_CREDITS_ANIMATION_NAME, -1);
    else if (!REVEAL_BASE_CREDITS_ANIMATION_NAME.empty())
        pickItem->setRevealAnim(REVEAL_BASE_CREDITS_ANIMATION_NAME, REVEAL_BASE_CREDITS_ANIM_OVERRIDE_DUR);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
}

Routine Module::multiplyPickemCredits(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    // Widened to 64 bits before multiplying, so the product is not cut to int. A multiplier of 3
    // on 500 credits gives 1500; at 1 or below the base label stays and no effects play.
    const int multiplier = roundVariantParent->gameParent->currentMultiplier;
    const int64_t multiplied = static_cast<int64_t>(multiplier) * entry->credits();
    if (multiplier <= 1)
        co_return;
    isWaitingToChangeBaseCreditsToMultipliedCredits = true;
    StartCoroutine(waitToChangeBaseCreditsToMultipliedCredits(
        pickItem->sceneObject()->component<PickingGameCreditPickItem>(), multiplied));
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(creditMultiplyAnimations));
    if (usePickItemMultiplyCreditAnimations) {
        if (const Ref<PickingGameMultipliedCreditsPickItem> effects =
                pickItem->sceneObject()->component<PickingGameMultipliedCreditsPickItem>())
            co_yield StartCoroutine(effects->playMultipliedEffects(multiplier));
    }
    // Flies the opposite way to the increase step: from the multiplier label to the piece.
    if (const Ref<LabelWrapperComponent> label = roundVariantParent->multiplierLabel) {
        co_yield StartCoroutine(
            PickingGameTrails::flyBetween(ParticleTrailController::getParticleTrailControllerForType(
                                              label->sceneObject(), PickingGameTrails::Type::Multiplier),
                label->transform(), pickItem->transform(), roundVariantParent->transform()));
    }
    if (!MULTIPLY_CREDITS_ANIMATION_NAME.empty()) {
        pickItem->setRevealAnim(MULTIPLY_CREDITS_ANIMATION_NAME, -1);
        co_yield StartCoroutine(pickItem->revealPick(entry));
    }
    // Cleared last, so without a fixed duration the label changes only after the effects, trail
    // and reveal are done.
    isWaitingToChangeBaseCreditsToMultipliedCredits = false;
}

Routine Module::waitToChangeBaseCreditsToMultipliedCredits(
    Ref<PickingGameCreditPickItem> creditsPickItem, int64_t multipliedCredits)
{
    co_yield StartCoroutine(waitForRelease(WAIT_TO_CHANGE_BASE_CREDITS_TO_MULTIPLIED_CREDITS_DUR,
        &Module::isWaitingToChangeBaseCreditsToMultipliedCredits));
    // The piece may carry no credit component; the effects then play without a label change.
    if (creditsPickItem)
        creditsPickItem->setCreditLabels(multipliedCredits);
}

Routine Module::rollupTotalCredits(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    // Worked out again from the entry, so the payment does not depend on a MultiplyPickemCredits
    // step being in the list.
    const int64_t total = static_cast<int64_t>(roundVariantParent->gameParent->currentMultiplier) * entry->credits();
    co_yield RuxoWaitForSeconds(ROLLUP_DELAY);
    // The step need not wait for the rollup, and the round may end before it does: the total is paid as the rollup
    // starts, and the rollup only shows it.
    const int64_t start = BonusGamePresenter::instance()->currentPayout;
    // start is read before this call, so the count begins at the payout before the pick: with 2000
    // already won and a total of 1500 it runs from 2000 to 3500.
    roundVariantParent->addCredits(total);
    const Shared<RuxoCoroutine> rollup = StartCoroutine(rollupCredits(start, start + total, false));
    if (SHOULD_WAIT_FOR_ROLLUP_TO_END)
        co_yield rollup;
}

Routine Module::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Entry entry = pickingVariantParent->getCurrentLeftoverOutcome();
    if (entry) {
        if (const Ref<PickingGameCreditPickItem> credits =
                leftover->sceneObject()->component<PickingGameCreditPickItem>())
            credits->setCreditLabels(entry->credits());
        // The gray animation must be chosen before the base class reveals the leftover. A
        // multiplier wins over credits, and an entry with neither keeps the piece's own animation.
        // Leftover credits are shown unmultiplied.
        if (entry->multiplier() >= 1)
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME;
        else if (entry->credits() > 0)
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_CREDITS_ANIMATION_NAME;
    }
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

void PickingGameMultiplyCreditsWithMaxCardsPickedBonus::describe(
    Description<PickingGameMultiplyCreditsWithMaxCardsPickedBonus>& type)
{
    type.field("REACHED_MAX_MULTIPLIER_SOUND",
        &PickingGameMultiplyCreditsWithMaxCardsPickedBonus::REACHED_MAX_MULTIPLIER_SOUND);
}

// Stops the rise once the picks made equal the card limit. With a limit of 5, a count of 4 still
// raises the multiplier and a count of 5 does not.
bool PickingGameMultiplyCreditsWithMaxCardsPickedBonus::shouldIncreaseCurrentMultiplier(Entry entry)
{
    const int limit = roundVariantParent->outcome->pickemOutcome ? roundVariantParent->outcome->maxCardsPicked() : 0;
    if (limit == roundVariantParent->gameParent->getTotalPicksMade())
        return false;
    return PickingGameMultiplyCreditsModule::shouldIncreaseCurrentMultiplier(entry);
}

// Reached only through increaseCurrentMultiplier, so the entry must have a multiplier of its own
// to earn the bonus. With a limit of 5 and 4 picks made, an entry of 1 and an outcome multiplier
// of 5 add 6 together. Without a pickemOutcome the limit is 0, which matches no count of picks, so
// there is no bonus.
int PickingGameMultiplyCreditsWithMaxCardsPickedBonus::getBonusMultiplier(Entry entry)
{
    const int limit = roundVariantParent->outcome->pickemOutcome ? roundVariantParent->outcome->maxCardsPicked() : 0;
    if (limit != roundVariantParent->gameParent->getTotalPicksMade() + 1)
        return 0;
    // A side effect of asking: the step that called this plays the swapped sound right afterwards,
    // and the swap is not undone here.
    if (!REACHED_MAX_MULTIPLIER_SOUND.empty())
        ADVANCE_MULTIPLIER_SOUND = REACHED_MAX_MULTIPLIER_SOUND;
    return roundVariantParent->outcome->multiplier();
}

} // namespace casino
