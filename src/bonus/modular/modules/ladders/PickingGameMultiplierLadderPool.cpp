/*
 * Plays out a pick on a multiplier ladder, from the choice of outcome to the final credits. Two
 * indices hold the whole state: the horizontal one selects the tier of multipliers, the vertical
 * one the rung within it. Round init draws labels and position from them, and each handled click
 * either moves one of them or pays out. Every click branch reveals the pick first and waits for
 * that before it touches the ladder, so the board never runs ahead of the item. The payout reads
 * both indices last, through currentMultiplier.
 */
#include "bonus/modular/modules/ladders/PickingGameMultiplierLadderPool.h"

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Fields.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PickingGameMultiplierLadderPool, PickingGameRevealModule);

using Pool = PickingGameMultiplierLadderPool;
using Entry = Shared<ModularChallengeGameOutcomeEntry>;

// C++ cannot look members up by name, so a new field is known to the description only once it is
// listed here.
void Pool::describe(Description<Pool>& type)
{
    type.field("currentHorizontalIndex", &Pool::currentHorizontalIndex)
        .field("currentVerticalIndex", &Pool::currentVerticalIndex)
        .field("poolKey", &Pool::poolKey)
        .field("REVEAL_INCREASE_ANIM", &Pool::REVEAL_INCREASE_ANIM)
        .field("REVEAL_INCREASE_AUDIO", &Pool::REVEAL_INCREASE_AUDIO)
        .field("REVEAL_INCREASE_VO", &Pool::REVEAL_INCREASE_VO)
        .field("REVEAL_ADVANCE_ANIM", &Pool::REVEAL_ADVANCE_ANIM)
        .field("REVEAL_ADVANCE_AUDIO", &Pool::REVEAL_ADVANCE_AUDIO)
        .field("REVEAL_ADVANCE_VO", &Pool::REVEAL_ADVANCE_VO)
        .field("REVEAL_END_ANIM", &Pool::REVEAL_END_ANIM)
        .field("REVEAL_END_AUDIO", &Pool::REVEAL_END_AUDIO)
        .field("REVEAL_END_VO", &Pool::REVEAL_END_VO)
        .field("REVEAL_INCREASE_GRAY_ANIM", &Pool::REVEAL_INCREASE_GRAY_ANIM)
        .field("REVEAL_ADVANCE_GRAY_ANIM", &Pool::REVEAL_ADVANCE_GRAY_ANIM)
        .field("REVEAL_END_GRAY_ANIM", &Pool::REVEAL_END_GRAY_ANIM)
        .field("REVEAL_AUDIO_DELAY", &Pool::REVEAL_AUDIO_DELAY)
        .field("REVEAL_AUDIO_VO_DELAY", &Pool::REVEAL_AUDIO_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &Pool::REVEAL_LEFTOVER_AUDIO)
        .field("ladderMultiplierText", &Pool::ladderMultiplierText)
        .field("ladderMultiplierFormat", &Pool::ladderMultiplierFormat)
        .field("ladderAdvanceAnimations", &Pool::ladderAdvanceAnimations)
        .field("ladderDisableAnimations", &Pool::ladderDisableAnimations)
        .field("ladderIncreaseAnimations", &Pool::ladderIncreaseAnimations)
        .field("LADDER_INCREASE_STAGGER_DELAY", &Pool::LADDER_INCREASE_STAGGER_DELAY)
        .field("advanceCelebration", &Pool::advanceCelebration)
        .field("increaseCelebration", &Pool::increaseCelebration)
        .field("ladderParticleControllers", &Pool::ladderParticleControllers)
        .field("ladderParticleTrailLabels", &Pool::ladderParticleTrailLabels);
}

// The value is looked up afresh from the round's outcome at the present tier and rung, so it
// follows every change of either index and must be read after the move it should reflect.
int Pool::currentMultiplier() const
{
    return roundVariantParent->outcome->getMultiplierForPickPool(poolKey, currentHorizontalIndex, currentVerticalIndex);
}

bool Pool::shouldHandleOutcomeEntry(Entry pickData)
{
    // Only a pick of a round-based outcome carries shifts.
    return pickData && pickData->newBaseBonusGamePick
        && (pickData->verticalShift() > 0 || pickData->horizontalShift() > 0 || pickData->isGameOver());
}

// The indices are not reset here, so the ladder is drawn from whatever values they hold. The hook
// is not a coroutine and cannot wait, which is why both routines are started and left to run on
// their own.
void Pool::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    PickingGameRevealModule::executeOnRoundInit(round);
    StartCoroutine(populateLadderText(currentHorizontalIndex));
    StartCoroutine(updateLadderPosition(currentVerticalIndex));
}

// Both delays count from this call, not one after the other: with the defaults the sound starts at
// once and the voice-over 0.2 seconds later.
void Pool::playRevealSounds(const std::string& audio, const std::string& vo) const
{
    Audio::playSoundMapOrSoundKeyWithDelay(audio, REVEAL_AUDIO_DELAY);
    Audio::playSoundMapOrSoundKeyWithDelay(vo, REVEAL_AUDIO_VO_DELAY);
}

// The first matching branch wins, so an entry that has a horizontal shift is handled as an
// increase whatever else it carries. The tests mirror the conditions of shouldHandleOutcomeEntry,
// and an entry that meets none of them would reveal nothing.
Routine Pool::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Entry entry = pickingVariantParent->getCurrentPickOutcome();
    if (entry->horizontalShift() >= 1)
        co_yield StartCoroutine(increaseLadder(pickItem, entry));
    else if (entry->verticalShift() >= 1)
        co_yield StartCoroutine(advanceLadder(pickItem, entry));
    else if (entry->isGameOver())
        co_yield StartCoroutine(awardFinalValue(pickItem, entry));
}

Routine Pool::increaseLadder(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    pickItem->setRevealAnim(REVEAL_INCREASE_ANIM, -1);
    playRevealSounds(REVEAL_INCREASE_AUDIO, REVEAL_INCREASE_VO);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // Moved only after the reveal has finished; the relabelling below takes the new tier from this
    // index.
    currentHorizontalIndex += entry->horizontalShift();
    co_yield StartCoroutine(increaseLadderValues(currentHorizontalIndex));
}

// Relabels the rungs one by one from the bottom index up, waiting for each rung's own animation
// before its text changes. The loop stops at the shorter of the label list and the tier, and a
// tier that is null leaves all labels as they were. With 5 labels and 4 tier entries, labels 0 to
// 3 change.
Routine Pool::increaseLadderValues(int horizontalIndex)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(increaseCelebration));
    const List<ModularChallengeGameOutcome::PickPoolInfo>* tier =
        roundVariantParent->outcome->getPoolInfoForLadderTier(poolKey, horizontalIndex);
    for (int i = 0; tier && i < ladderMultiplierText.count() && tier->hasIndex(i); ++i) {
        // The animation list may be shorter than the ladder; a rung without an entry still gets
        // its new text.
        if (ladderIncreaseAnimations.hasIndex(i))
            co_yield StartCoroutine(
                AnimationListController::playListOfAnimationInformation(ladderIncreaseAnimations[i]));
        ladderMultiplierText[i]->setText(formatText(ladderMultiplierFormat, (*tier)[i].multiplier));
        co_yield RuxoWaitForSeconds(LADDER_INCREASE_STAGGER_DELAY);
    }
}

// Climbs within the current tier. The index is changed before the trail starts because the trail's
// target is the label of the rung being entered, and the position animations follow once the trail
// has landed.
Routine Pool::advanceLadder(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    pickItem->setRevealAnim(REVEAL_ADVANCE_ANIM, -1);
    playRevealSounds(REVEAL_ADVANCE_AUDIO, REVEAL_ADVANCE_VO);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // A climb past the top stays on the top rung, whose label and animations exist.
    currentVerticalIndex = std::min(currentVerticalIndex + entry->verticalShift(), lastRung());
    // The trail is looked up on the pick item itself, unlike the final award, which uses a
    // controller that belongs to the rung.
    const Ref<ParticleTrailController> trail = pickItem->sceneObject()->component<ParticleTrailController>();
    if (ladderMultiplierText.hasIndex(currentVerticalIndex)) {
        const Ref<Transform> parent = pickItem->transform()->parent();
        co_yield StartCoroutine(
            PickingGameTrails::fly(trail, ladderMultiplierText[currentVerticalIndex]->transform(), parent));
    }
    co_yield StartCoroutine(updateLadderPosition(currentVerticalIndex));
}

// Also run at round init, so the celebration list plays then too. The rung just below is switched
// off before the new one lights up: index 2 plays disable entry 1, then advance entry 2. Index 0
// has no rung below it, hence the test before subtracting.
Routine Pool::updateLadderPosition(int verticalIndex)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(advanceCelebration));
    if (verticalIndex > 0 && ladderDisableAnimations.hasIndex(verticalIndex - 1))
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(ladderDisableAnimations[verticalIndex - 1]));
    if (ladderAdvanceAnimations.hasIndex(verticalIndex))
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(ladderAdvanceAnimations[verticalIndex]));
}

// Pays in two steps so that the player sees the base credits before the multiplier is applied. The
// amounts add up to credits times the multiplier: 500 credits on a rung of 3 roll up 500, then
// 1500 - 500 = 1000.
Routine Pool::awardFinalValue(Ref<PickingGameBasePickItem> pickItem, Entry entry)
{
    const int64_t credits = entry->credits();
    // The credits are written before the reveal starts, so the item already shows the right amount
    // when it opens.
    if (const Ref<PickingGameCreditPickItem> item = pickItem->sceneObject()->component<PickingGameCreditPickItem>())
        item->setCreditLabels(credits);
    pickItem->setRevealAnim(REVEAL_END_ANIM, -1);
    playRevealSounds(REVEAL_END_AUDIO, REVEAL_END_VO);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    co_yield StartCoroutine(rollupCredits(credits, true));
    // A rung without a controller skips the flight but is still multiplied below.
    if (ladderParticleControllers.hasIndex(currentVerticalIndex) && ladderParticleControllers[currentVerticalIndex]) {
        const Ref<ParticleTrailController> trail = ladderParticleControllers[currentVerticalIndex];
        // The trail carries a copy of the rung's text, so this has to be set before it takes off.
        if (ladderParticleTrailLabels.hasIndex(currentVerticalIndex) && ladderParticleTrailLabels[currentVerticalIndex]
            && ladderMultiplierText.hasIndex(currentVerticalIndex))
            ladderParticleTrailLabels[currentVerticalIndex]->setText(
                ladderMultiplierText[currentVerticalIndex]->text());
        const Ref<Transform> win = roundVariantParent->winLabel ? roundVariantParent->winLabel->transform() : nullptr;
        co_yield StartCoroutine(PickingGameTrails::fly(trail, win, trail->transform()));
    }
    // Only the difference is rolled up, since the base credits were paid above. With a multiplier
    // of 1 it is 0.
    co_yield StartCoroutine(rollupCredits(credits * currentMultiplier() - credits, true));
}

// Sets all labels at once, without the celebration and stagger of increaseLadderValues. A null
// tier leaves the labels untouched.
Routine Pool::populateLadderText(int horizontal)
{
    logInfo("Query pickinfos for pool + " + poolKey);
    const List<ModularChallengeGameOutcome::PickPoolInfo>* tier =
        roundVariantParent->outcome->getPoolInfoForLadderTier(poolKey, horizontal);
    for (int i = 0; tier && i < ladderMultiplierText.count(); ++i) {
        // Labels beyond the end of the tier keep their old text; one error is logged for all of
        // them, as the loop ends here.
        if (!tier->hasIndex(i)) {
            logError(formatText("Too many ladder text components {0}, only {1} pool infos available!",
                ladderMultiplierText.count(), tier->count()));
            break;
        }
        ladderMultiplierText[i]->setText(formatText(ladderMultiplierFormat, (*tier)[i].multiplier));
    }
    co_yield nullptr;
}

// Chooses the gray animation in the same order of precedence as executeOnItemClick, but moves no
// index and pays nothing. The choice must be made before the base class reveals the item, because
// that is the last step here. The sound and the reveal run even without an entry.
Routine Pool::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Entry entry = pickingVariantParent->getCurrentLeftoverOutcome();
    // The round may hold more items than entries; such a leftover has nothing to show.
    if (entry && entry->newBaseBonusGamePick) {
        if (entry->horizontalShift() >= 1) {
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_INCREASE_GRAY_ANIM;
        } else if (entry->verticalShift() > 0) {
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_ADVANCE_GRAY_ANIM;
        } else if (entry->isGameOver()) {
            // Only the game-over leftover has an amount to show, and only if the item has credit
            // labels.
            if (const Ref<PickingGameCreditPickItem> item =
                    leftover->sceneObject()->component<PickingGameCreditPickItem>())
                item->setCreditLabels(entry->credits());
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_END_GRAY_ANIM;
        }
    }
    Audio::playSoundMapOrSoundKey(REVEAL_LEFTOVER_AUDIO);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

} // namespace casino
