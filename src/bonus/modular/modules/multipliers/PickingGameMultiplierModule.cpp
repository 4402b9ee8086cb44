/*
 * Reveals multiplier picks and applies them in one of two ways. Both click handlers prepare the
 * item, wait for its reveal and then raise the running multiplier. The plain module goes on to
 * roll the bonus's payout up to its multiplied value, while the jackpot ladder leaves the payout
 * alone and reprices its ranks. In both, the running multiplier has to be raised before the
 * amounts are worked out, because those may be read from it.
 */
#include "bonus/modular/modules/multipliers/PickingGameMultiplierModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierAndJackpotLadderModule.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "bonus/modular/modules/picks/PickingGameMultiplierPickItem.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiplierModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameMultiplierAndJackpotLadderModule, PickingGameMultiplierModule);

void PickingGameMultiplierModule::describe(Description<PickingGameMultiplierModule>& type)
{
    using M = PickingGameMultiplierModule;
    type.field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("REVEAL_ANIMATION_DURATION_OVERRIDE", &M::REVEAL_ANIMATION_DURATION_OVERRIDE)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("playParticlesFromMultiplierToTarget", &M::playParticlesFromMultiplierToTarget)
        .field("endTargetPosition", &M::endTargetPosition)
        .field("multiplierAmbientAnimations", &M::multiplierAmbientAnimations);
}

// Refuses a null entry and a multiplier of 0, so the handlers can use the current pick without
// checking it again.
bool PickingGameMultiplierModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    return pickData && pickData->multiplier() > 0;
}

// Must run before executeBasicOnRevealPick: the label and the animation have to be on the item
// when the reveal begins. An item without a multiplier component is still revealed, just without
// the number.
void PickingGameMultiplierModule::prepareReveal(
    const Ref<PickingGameBasePickItem>& pickItem, const ModularChallengeGameOutcomeEntry& entry)
{
    Audio::playSoundMapOrSoundKey(REVEAL_AUDIO);
    if (!REVEAL_VO_AUDIO.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_VO_AUDIO, REVEAL_VO_DELAY);
    if (const Ref<PickingGameMultiplierPickItem> item =
            pickItem->sceneObject()->component<PickingGameMultiplierPickItem>())
        item->setMultiplierLabel(entry.multiplier());
    pickItem->setRevealAnim(REVEAL_ANIMATION_NAME, REVEAL_ANIMATION_DURATION_OVERRIDE);
}

// The steps run strictly one after another: reveal, trail, running multiplier, ambient animations,
// rollup. The payout is read only at the end, so the rollup starts from its value at that moment.
Routine PickingGameMultiplierModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    prepareReveal(pickItem, *entry);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // With the particle flag set the configured target is used even if a multiplier label exists.
    // Otherwise the trail goes to the label, or gets a null target when the round has none.
    const Ref<Transform> target = playParticlesFromMultiplierToTarget ? endTargetPosition
        : roundVariantParent->multiplierLabel                         ? roundVariantParent->multiplierLabel->transform()
                                                                      : nullptr;
    co_yield StartCoroutine(PickingGameTrails::fly(
        pickItem->sceneObject(), PickingGameTrails::Type::Multiplier, target, roundVariantParent->transform()));
    // Has to stay ahead of the factor below, which for a pick of 1 is read from the game's running
    // multiplier.
    roundVariantParent->addToCurrentMultiplier(entry->multiplier());
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierAmbientAnimations));
    // A pick of 1 stands for the whole running multiplier; a larger one multiplies by itself.
    const int64_t start = BonusGamePresenter::instance()->currentPayout;
    // A pick of 3 on a payout of 1000 rolls up from 1000 to 3000, whatever the running multiplier
    // is. The factor is 64 bits wide, so the product is not cut to int.
    const int64_t factor =
        entry->multiplier() >= 2 ? entry->multiplier() : roundVariantParent->gameParent->currentMultiplier;
    co_yield StartCoroutine(rollupCredits(start, start * factor, true));
}

Routine PickingGameMultiplierModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

// Shows what the item would have given, without touching the running multiplier or the payout. The
// gray animation is set before the base class plays the reveal; without an entry the item keeps
// the one it has.
Routine PickingGameMultiplierModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameMultiplierPickItem> item = leftover->sceneObject()->component<PickingGameMultiplierPickItem>();
    if (entry) {
        if (item)
            item->setMultiplierLabel(entry->multiplier());
        leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
    }
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

void PickingGameMultiplierAndJackpotLadderModule::describe(
    Description<PickingGameMultiplierAndJackpotLadderModule>& type)
{
    type.field("jackpotRanks", &PickingGameMultiplierAndJackpotLadderModule::jackpotRanks)
        .field("timeBetweenJackpotMultiplierAnimations",
            &PickingGameMultiplierAndJackpotLadderModule::timeBetweenJackpotMultiplierAnimations);
}

// Replaces the parent's handler rather than extending it: the trail goes to the jackpot ranks
// instead of the multiplier display, and no credits are rolled up.
Routine PickingGameMultiplierAndJackpotLadderModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    prepareReveal(pickItem, *entry);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    // The ranks are repriced from the game's running multiplier, so it must be raised before
    // playMultiplierRevealAnimations.
    roundVariantParent->addToCurrentMultiplier(entry->multiplier());
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierAmbientAnimations));
    co_yield StartCoroutine(playMultiplierRevealAnimations(pickItem));
}

// Prices a rank from its initial credits, never from the amount now shown, so repeated multiplier
// picks do not compound. Initial credits of 1000 with wager factors 2 and 1 give 6000 at a running
// multiplier of 3, and 10000 once it is 5. The index must name an existing rank, as its label is
// used unchecked.
int64_t PickingGameMultiplierAndJackpotLadderModule::calculateCredits(int rankIndex) const
{
    return jackpotRanks.getRankLabel(rankIndex)->initialCredits * GameState::baseWagerMultiplier()
        * GameState::bonusGameMultiplierForLockedWagers()
        * static_cast<int64_t>(roundVariantParent->gameParent->currentMultiplier);
}

// Visits the ranks from the current one to the last; those below keep their amounts. With 5 ranks
// and a current index of 2, ranks 2, 3 and 4 are repriced in that order. If the current index is
// already past the end, nothing is changed.
Routine PickingGameMultiplierAndJackpotLadderModule::playMultiplierRevealAnimations(
    Ref<PickingGameBasePickItem> pickItem)
{
    const int first = jackpotRanks.getCurrentRankIndex();
    // Fetched once from the pick, then flown again for each rank; each flight is waited for, so
    // they never overlap.
    const Ref<ParticleTrailController> trail = ParticleTrailController::getParticleTrailControllerForType(
        pickItem->sceneObject(), PickingGameTrails::Type::Multiplier);
    for (int i = first; i < jackpotRanks.getNumRanks(); ++i) {
        const Ref<JackpotLabel> rank = jackpotRanks.getRankLabel(i);
        // A rank without a label of its own is still a target, through its own transform.
        co_yield StartCoroutine(PickingGameTrails::fly(
            trail, rank->label ? rank->label->transform() : rank->transform(), roundVariantParent->transform()));
        co_yield StartCoroutine(
            AnimationListController::playListOfAnimationInformation(rank->multiplierRevealAnimation));
        // The amount changes only after the trail has arrived and the rank's animation has played,
        // so the new value appears as their result.
        jackpotRanks.updateJackpotLabelCredits(i, calculateCredits(i));
        co_yield RuxoWaitForSeconds(timeBetweenJackpotMultiplierAnimations);
    }
    co_yield nullptr;
}

} // namespace casino
