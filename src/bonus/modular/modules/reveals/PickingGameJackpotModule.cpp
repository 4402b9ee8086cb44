/*
 * Pays jackpots, either from a single pick or once a whole set of items has been found. Round
 * start loads the amounts and the jackpot label. A click then plays the sounds, reveals the item
 * and hands the entry to the virtual winningJackpot(), which is where the two modules part. The
 * single jackpot rolls up at once, while the find-all module counts finds in jackpotsFound and
 * rolls up only when the count reaches jackpotsRequired. That count also selects animations and
 * slots, so it has to be reset at each round start and raised once per find.
 */
#include "bonus/modular/modules/reveals/PickingGameJackpotModule.h"
#include "bonus/modular/modules/reveals/PickingGameFindAllJackpotsModule.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "core/animation/CommonAnimation.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickingGameJackpotModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameFindAllJackpotsModule, PickingGameJackpotModule);

void PickingGameJackpotModule::describe(Description<PickingGameJackpotModule>& type)
{
    using M = PickingGameJackpotModule;
    type.field("winLabel", &M::winLabel)
        .field("jackpotLabel", &M::jackpotLabel)
        .field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &M::REVEAL_AUDIO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("REVEAL_VO_SOUND_KEY", &M::REVEAL_VO_SOUND_KEY)
        .field("REVEAL_VO_SOUND_DELAY", &M::REVEAL_VO_SOUND_DELAY)
        .field("isUsingAudioMappingForRevealVO", &M::isUsingAudioMappingForRevealVO)
        .field("JACKPOT_WIN_SOUND_NAME", &M::JACKPOT_WIN_SOUND_NAME)
        .field("jackpotWinEffectAnimator", &M::jackpotWinEffectAnimator)
        .field("JACKPOT_WIN_ANIMATION_NAME", &M::JACKPOT_WIN_ANIMATION_NAME)
        .field("JACKPOT_ANIMATION_START_DELAY", &M::JACKPOT_ANIMATION_START_DELAY)
        .field("WAIT_TO_ROLLUP_JACKPOT_CREDITS_DUR", &M::WAIT_TO_ROLLUP_JACKPOT_CREDITS_DUR);
}

void PickingGameJackpotModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    // The base runs first, before roundVariantParent is used on the next line.
    PickingGameRevealModule::executeOnRoundInit(round);
    jackpotAmount = roundVariantParent->outcome->jackpotBaseValue();
    // The label is optional. It shows the amount after BonusGamePresenter::paidFor(), while
    // jackpotAmount keeps the value as the outcome gave it.
    if (jackpotLabel)
        jackpotLabel->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(jackpotAmount), true));
}

bool PickingGameJackpotModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // A null entry is logged here, whereas the advance and bad modules refuse it without a word.
    if (!pickData) {
        logError("PickingGameJackpotModule.shouldHandle() - pickData is null!");
        return false;
    }
    return pickData->isJackpot();
}

Routine PickingGameJackpotModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The entry is held for the whole routine, so winningJackpot() gets the same pick that was
    // revealed, whatever becomes current during the waits.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    // A missing label is only reported; the reveal and the payout go on.
    if (!winLabel)
        logError("WinLabel not assigned for JackpotsModule on object: " + sceneObject()->name());
    Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO), REVEAL_AUDIO_DELAY);
    // The flag decides how the key is read: as a sound map key, played only if it can be mapped,
    // or as a direct sound name, played unless it is empty.
    if (isUsingAudioMappingForRevealVO) {
        if (Audio::canSoundBeMapped(REVEAL_VO_SOUND_KEY))
            Audio::playWithDelay(Audio::soundMap(REVEAL_VO_SOUND_KEY), REVEAL_VO_SOUND_DELAY);
    } else if (!REVEAL_VO_SOUND_KEY.empty()) {
        Audio::playWithDelay(REVEAL_VO_SOUND_KEY, REVEAL_VO_SOUND_DELAY);
    }
    // The piece turns with the credits that it is about to pay written on it, so that its amount is never blank: a
    // jackpot of no credits of its own pays the jackpot as the picks before it grew it.
    const int64_t paid = entry->credits() > 0 ? entry->credits() : roundVariantParent->outcome->jackpotFinalValue();
    // With 500 credits on the entry the item shows 500; with 0 credits and a final jackpot of 3000
    // it shows 3000. The find-all module turns this off, because a find that leaves the set
    // incomplete pays nothing.
    if (showsPrizeOnPick() && paid > 0) {
        Ref<PickingGameCreditPickItem> creditItem = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
            pickItem->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default);
        // Items without a default credit component may carry their labels on a multiplier one;
        // with neither, the item turns without an amount.
        if (!creditItem)
            creditItem = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
                pickItem->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Multiplier);
        if (creditItem)
            creditItem->setCreditLabels(paid);
    }
    // Read only now, so a derived module can swap REVEAL_ANIMATION_NAME before calling this
    // routine, as the find-all module does.
    pickItem->REVEAL_ANIMATION = REVEAL_ANIMATION_NAME;
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
    // A virtual call: for the find-all module this runs its own version, which counts the find and
    // may pay nothing yet.
    co_yield StartCoroutine(winningJackpot(entry, pickItem));
}

Routine PickingGameJackpotModule::winningJackpot(
    Shared<ModularChallengeGameOutcomeEntry> currentPick, Ref<PickingGameBasePickItem> pickItem)
{
    // Started without being waited for, so the effect plays alongside the pause and the rollup
    // below.
    StartCoroutine(CommonAnimation::playAnimAndWait(
        jackpotWinEffectAnimator, JACKPOT_WIN_ANIMATION_NAME, JACKPOT_ANIMATION_START_DELAY, 0));
    // Holds the rollup back while the effect is already running; 0 starts the rollup at once.
    if (WAIT_TO_ROLLUP_JACKPOT_CREDITS_DUR > 0)
        co_yield RuxoWaitForSeconds(WAIT_TO_ROLLUP_JACKPOT_CREDITS_DUR);
    // The choice has to match the one in executeOnItemClick(), or the item would show a different
    // amount from the one paid. The pick's own credits come first, then the final jackpot value,
    // and if both are 0 nothing is paid and an error is logged.
    if (currentPick->credits() > 0) {
        co_yield StartCoroutine(rollupCredits(currentPick->credits(), true));
    } else if (const int64_t jackpot = roundVariantParent->outcome->jackpotFinalValue(); jackpot > 0) {
        co_yield StartCoroutine(rollupCredits(jackpot, true));
    } else {
        logError("No jackpot condition was met!");
    }
}

Routine PickingGameJackpotModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

Routine PickingGameJackpotModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // Set without asking for a leftover outcome, and read from the member so that the find-all
    // module can change the name first.
    leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

void PickingGameFindAllJackpotsModule::describe(Description<PickingGameFindAllJackpotsModule>& type)
{
    using M = PickingGameFindAllJackpotsModule;
    // The two jackpot counters are left out of this list: they are worked out in play and not set
    // up.
    type.field("REVEAL_ANIMATION_NAMES", &M::REVEAL_ANIMATION_NAMES)
        .field("REVEAL_GRAY_ANIMATION_NAMES", &M::REVEAL_GRAY_ANIMATION_NAMES)
        .field("foundItems", &M::foundItems)
        .field("foundItemTransforms", &M::foundItemTransforms)
        .field("foundAllAnimator", &M::foundAllAnimator)
        .field("FOUND_ALL_ANIMATION_NAME", &M::FOUND_ALL_ANIMATION_NAME)
        .field("FOUND_ALL_SOUND_NAME", &M::FOUND_ALL_SOUND_NAME)
        .field("FOUND_ALL_SOUND_DELAY", &M::FOUND_ALL_SOUND_DELAY)
        .field("FOUND_ALL_VO_NAME", &M::FOUND_ALL_VO_NAME)
        .field("FOUND_ALL_VO_DELAY", &M::FOUND_ALL_VO_DELAY)
        .field("FOUND_ALL_PRE_ROLLUP_ANIMATION_NAME", &M::FOUND_ALL_PRE_ROLLUP_ANIMATION_NAME)
        .field("FOUND_ALL_POST_ROLLUP_ANIMATION_NAME", &M::FOUND_ALL_POST_ROLLUP_ANIMATION_NAME);
}

void PickingGameFindAllJackpotsModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    // The base fills the label with the outcome's base jackpot value. That text stays if no group
    // below matches, and is replaced if one does.
    PickingGameJackpotModule::executeOnRoundInit(round);
    // A count left from an earlier round would start the new one at the wrong slot and could miss
    // the exact match that triggers the payout.
    jackpotsFound = 0;
    jackpotsRequired = 0;
    // Paytable credits are per unit of wager. With multipliers of 5 and 2 the wager is 10, so a
    // group of 100 credits is worth 1000.
    const int64_t wager = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    for (const Shared<JSON>& group : roundVariantParent->outcome->paytableGroups()) {
        const int64_t value = group->getLong("credits", 0) * wager;
        jackpotAmount = value;
        // The round's jackpot is the group whose scaled value equals the highest credit reveal. If
        // that is 1000 and the group above asks for 3 cards, jackpotsRequired becomes 3. The loop
        // does not stop at a match, so of several equal groups the last one sets the count.
        if (static_cast<float>(value) == roundVariantParent->highestCreditRevealAmount) {
            // A group without this key gives 0, which the check after the loop reports just like a
            // missing group.
            jackpotsRequired = group->getInt("cards_required", 0);
            if (jackpotLabel)
                jackpotLabel->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(value), true));
        }
    }
    // Without a group to find, no pick could ever complete the set, and the jackpot would go unpaid in silence.
    if (jackpotsRequired <= 0)
        logError(formatText("PickingGameFindAllJackpotsModule.executeOnRoundInit() - no paytable group matches the "
                            "round's highest value {0}, so its jackpots can never be paid!",
            static_cast<int64_t>(roundVariantParent->highestCreditRevealAmount)));
}

Routine PickingGameFindAllJackpotsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // Done before the first wait, so the item stops taking clicks before its reveal begins.
    pickItem->setClickable(false);
    // The count has not been raised yet, so the first find uses entry 0 and the second entry 1.
    // Past the end of the list the name set last stays in use.
    if (REVEAL_ANIMATION_NAMES.hasIndex(jackpotsFound))
        REVEAL_ANIMATION_NAME = REVEAL_ANIMATION_NAMES[jackpotsFound];
    // The jackpot routine copies the name chosen above to the item and later calls this class's
    // winningJackpot().
    co_yield StartCoroutine(PickingGameJackpotModule::executeOnItemClick(pickItem));
}

Routine PickingGameFindAllJackpotsModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

Routine PickingGameFindAllJackpotsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // Leftovers do not change the count, so after 2 finds they use entry 2 for as long as the
    // count stays there. Without such an entry the current name is kept.
    if (REVEAL_GRAY_ANIMATION_NAMES.hasIndex(jackpotsFound))
        REVEAL_GRAY_ANIMATION_NAME = REVEAL_GRAY_ANIMATION_NAMES[jackpotsFound];
    co_yield StartCoroutine(PickingGameJackpotModule::executeOnRevealLeftover(leftover));
}

Routine PickingGameFindAllJackpotsModule::winningJackpot(
    Shared<ModularChallengeGameOutcomeEntry> currentPick, Ref<PickingGameBasePickItem> pickItem)
{
    // The trail belongs to the picked item; an item without one skips the flight, and its slot
    // still plays the found animation.
    const Ref<ParticleTrailController> trail = ParticleTrailController::getParticleTrailControllerForType(
        pickItem->sceneObject(), PickingGameTrails::Type::Jackpot);
    // The second trail sits on the win effect and is looked up under the Advance type. Without the
    // effect animator it is null, and the flight to the win label is left out.
    const Ref<ParticleTrailController> winTrail = jackpotWinEffectAnimator
        ? ParticleTrailController::getParticleTrailControllerForType(
              jackpotWinEffectAnimator->sceneObject(), PickingGameTrails::Type::Advance)
        : nullptr;
    if (trail) {
        // The count before the raise is the slot number, so the first find flies to transform 0.
        // The flight is waited for, which lets the slot light up only when the trail has arrived.
        if (foundItemTransforms.hasIndex(jackpotsFound)) {
            co_yield StartCoroutine(
                PickingGameTrails::fly(trail, foundItemTransforms[jackpotsFound], roundVariantParent->transform()));
        } else if (!foundItemTransforms.empty()) {
            // The slot list is set up but too short for this find, for example a third find (index
            // 2) with 2 transforms. Only the flight is lost.
            logError(formatText("PickingGameFindAllJackpotsModule.winningJackpot() - The sparkle trail was skipped "
                                "because jackpotsFound = {0}; is out of bounds of foundItemTransforms.Count = {1}!",
                jackpotsFound, foundItemTransforms.count()));
        } else {
            logError("PickingGameFindAllJackpotsModule.winningJackpot() - The sparkle trail in this module needs the "
                     "foundItemsTranforms list set up!");
        }
    }
    // An entry that exists but holds no animations is a valid way to have no effect; only an index
    // beyond the list is an error. Either way the find still counts below.
    if (foundItems.hasIndex(jackpotsFound)) {
        if (foundItems[jackpotsFound].Count() > 0)
            co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(foundItems[jackpotsFound]));
    } else {
        logError(formatText("PickingGameFindAllJackpotsModule.winningJackpot() - jackpotsFound = {0}; is out of bounds "
                            "of foundItems.Count = {1}!",
            jackpotsFound, foundItems.count()));
    }
    // With 3 required, the first two finds leave here with counts 1 and 2, and the third makes it
    // 3 and goes on to pay. The test is for equality, so a find beyond the set would not pay
    // again, and a requirement of 0 is never met because the count is at least 1 by now.
    if (++jackpotsFound != jackpotsRequired)
        co_return;

    if (foundAllAnimator && !FOUND_ALL_ANIMATION_NAME.empty())
        foundAllAnimator->play(FOUND_ALL_ANIMATION_NAME);
    // The sounds of a completed set are started without waiting, so they play over the win effect
    // that follows.
    Audio::play(Audio::soundMap(FOUND_ALL_SOUND_NAME), 1, 0, FOUND_ALL_SOUND_DELAY);
    Audio::tryToPlaySoundMapWithDelay(FOUND_ALL_VO_NAME, FOUND_ALL_VO_DELAY);
    Audio::play(Audio::soundMap(JACKPOT_WIN_SOUND_NAME));
    // Unlike in the single jackpot module, the effect is waited for, so the trail leaves it only
    // after it has finished.
    if (jackpotWinEffectAnimator && !JACKPOT_WIN_ANIMATION_NAME.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(jackpotWinEffectAnimator, JACKPOT_WIN_ANIMATION_NAME));
    // Needs both ends of the flight; if either is missing, the routine goes straight on to the
    // rollup.
    if (winTrail && winLabel)
        co_yield StartCoroutine(
            PickingGameTrails::fly(winTrail, winLabel->transform(), roundVariantParent->transform()));
    // This animation is not waited for, so it plays while the credits count up.
    if (foundAllAnimator && !FOUND_ALL_PRE_ROLLUP_ANIMATION_NAME.empty())
        foundAllAnimator->play(FOUND_ALL_PRE_ROLLUP_ANIMATION_NAME);
    // The amount comes from the pick that completed the set; earlier finds left before this point
    // and paid nothing.
    co_yield StartCoroutine(rollupCredits(currentPick->credits(), true));
    // Comes after the finished rollup, so it can replace the animation that was started before it.
    if (foundAllAnimator && !FOUND_ALL_POST_ROLLUP_ANIMATION_NAME.empty())
        foundAllAnimator->play(FOUND_ALL_POST_ROLLUP_ANIMATION_NAME);
}

} // namespace casino
