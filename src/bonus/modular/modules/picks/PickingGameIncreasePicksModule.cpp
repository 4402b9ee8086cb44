/*
 * Reveals picks that award further picks, alone or together with credits. On a click the base
 * module reads the current outcome, writes the number on the item, chooses the animation state,
 * runs the common reveal and then hands over to awardPicks, which flies the trail and raises the
 * game's count. The credits module wraps those steps, writing its credit labels before them and
 * rolling the credits up after them. Leftovers also get their labels and grey state before their
 * reveal plays. Both modules read outcomes through pickingVariantParent, so a reveal has to run
 * while its pick or leftover is the current one.
 */
#include "bonus/modular/modules/picks/PickingGameIncreasePicksModule.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksAndCreditsModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "bonus/modular/modules/picks/PickingGameIncreasePicksPickItem.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameIncreasePicksModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameIncreasePicksAndCreditsModule, PickingGameIncreasePicksModule);

using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

void PickingGameIncreasePicksModule::describe(Description<PickingGameIncreasePicksModule>& type)
{
    using M = PickingGameIncreasePicksModule;
    type.field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &M::REVEAL_AUDIO_DELAY)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO)
        .field("shouldUpdatePicksRemainingImmediately", &M::shouldUpdatePicksRemainingImmediately)
        .field("DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE", &M::DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE);
}

// An outcome that advances is refused even if it gives picks, and so is one that gives extra
// rounds alone: 0 picks with 1 extra round returns false here, though the credits module's own
// test can accept it.
bool PickingGameIncreasePicksModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    return pickData && !pickData->canAdvance() && pickData->additonalPicks() > 0;
}

// Tries the longer name first: for the name "reveal_credits_plus_1" and the extra data "_b" it
// asks the animator for "reveal_credits_plus_1_b", and falls back to the plain name when that
// state is missing. The plain name is returned without being looked up.
std::string PickingGameIncreasePicksModule::stateFor(
    const Ref<PickingGameBasePickItem>& item, const std::string& name, const ModularChallengeGameOutcomeEntry& entry)
{
    const std::string extra = entry.wheelExtraData();
    if (!extra.empty() && CommonAnimation::doesAnimatorHaveState(item->pickAnimator, name + extra))
        return name + extra;
    return name;
}

// Needs a current pick outcome, since the entry is used without a null check. The sounds are only
// started here, not waited for, so their delays run alongside the reveal and do not hold it up.
Routine PickingGameIncreasePicksModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const Ref<PickingGameIncreasePicksPickItem> picksItem =
        pickItem->sceneObject()->component<PickingGameIncreasePicksPickItem>();
    Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO), REVEAL_AUDIO_DELAY);
    // An empty voice name turns the voice line off; the main reveal sound has no such test.
    if (!REVEAL_VO_AUDIO.empty())
        Audio::playWithDelay(Audio::soundMap(REVEAL_VO_AUDIO), REVEAL_VO_DELAY);
    // Extra rounds supply the number shown only when there are no picks: 0 picks and 2 extra
    // rounds show 2. An item without this component is still revealed, just without a number.
    if (picksItem)
        picksItem->setPicksAwarded(entry->additonalPicks() >= 1 ? entry->additonalPicks() : entry->extraRound());
    // Stored on the item before the base reveal is started, so that the state chosen for this
    // outcome is already in place when the reveal runs.
    pickItem->REVEAL_ANIMATION = stateFor(pickItem, REVEAL_ANIMATION_NAME, *entry);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
    // Starts only once the reveal has finished, so the trail leaves a pick whose face is already
    // showing.
    co_yield StartCoroutine(awardPicks(pickingVariantParent, pickItem, entry->additonalPicks(), entry->extraRound(),
        shouldUpdatePicksRemainingImmediately, DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE));
}

// Being static, it takes everything from its arguments and runs its coroutines on the round, so
// other code can award picks without owning one of these modules. Each step is waited for before
// the next one begins.
Routine PickingGameIncreasePicksModule::awardPicks(Ref<ModularPickingGameVariant> round,
    Ref<PickingGameBasePickItem> pickItem, int picks, int extraRounds, bool updateLabelNow, float delayAfter)
{
    // The label is optional; without one the trail is given a null target.
    const Ref<Transform> label = round->picksRemainingLabel ? round->picksRemainingLabel->transform() : nullptr;
    co_yield round->StartCoroutine(PickingGameTrails::fly(
        pickItem->sceneObject(), PickingGameTrails::Type::IncreasePicks, label, round->transform()));
    // The two amounts are added one after the other, not as alternatives: 2 picks and 1 extra
    // round raise the count by 2 and then by 1, 3 in all. Zero or negative amounts are skipped.
    if (picks > 0)
        co_yield round->StartCoroutine(round->gameParent->increasePicks(picks));
    if (extraRounds > 0)
        co_yield round->StartCoroutine(round->gameParent->increasePicks(extraRounds));
    // Has to stay below the increases, or the label would be refreshed before the new picks are
    // counted.
    if (updateLabelNow)
        round->updatePicksRemainingLabel();
    if (delayAfter > 0)
        co_yield RuxoWaitForSeconds(delayAfter);
}

Routine PickingGameIncreasePicksModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

// With no leftover outcome the labels and the grey state stay as they were, but the sound and the
// reveal still play.
Routine PickingGameIncreasePicksModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    if (const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome()) {
        const Ref<PickingGameIncreasePicksPickItem> picksItem =
            leftover->sceneObject()->component<PickingGameIncreasePicksPickItem>();
        if (picksItem && entry->additonalPicks() > 0)
            picksItem->setPicksAwarded(entry->additonalPicks());
        leftover->REVEAL_ANIMATION_GRAY =
            picksItem ? stateFor(leftover, REVEAL_GRAY_ANIMATION_NAME, *entry) : REVEAL_GRAY_ANIMATION_NAME;
    }
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

// Credits are required here, and either picks or extra rounds will do: 0 picks, 1 extra round and
// 500 credits pass, while 2 picks and 0 credits do not.
bool PickingGameIncreasePicksAndCreditsModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    return pickData && (pickData->additonalPicks() >= 1 || pickData->extraRound() >= 1) && !pickData->canAdvance()
        && pickData->credits() > 0;
}

// The labels are filled before the base click runs, because that call plays the reveal that shows
// them. The rollup waits for the whole base click, including the trail, the raised count and any
// closing delay.
Routine PickingGameIncreasePicksAndCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int64_t credits = entry->credits();
    const Ref<PickingGameCreditPickItem> creditItem = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        pickItem->sceneObject(), CreditType::IncreasePicks);
    // A missing credit item only leaves the amount unwritten; the rollup below depends on the
    // credits alone.
    if (credits > 0 && creditItem)
        creditItem->setCreditLabels(credits);
    co_yield StartCoroutine(PickingGameIncreasePicksModule::executeOnItemClick(pickItem));
    if (credits > 0)
        co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine PickingGameIncreasePicksAndCreditsModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameIncreasePicksModule::executeOnRevealPick(pickItem));
}

// Writes the leftover's credits first and then leaves the picks label, grey state, sound and
// reveal to the base, so the amount is in place before the item is shown.
Routine PickingGameIncreasePicksAndCreditsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    if (const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome()) {
        const Ref<PickingGameCreditPickItem> creditItem =
            PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
                leftover->sceneObject(), CreditType::IncreasePicks);
        if (creditItem && entry->credits() > 0)
            creditItem->setCreditLabels(entry->credits());
    }
    co_yield StartCoroutine(PickingGameIncreasePicksModule::executeOnRevealLeftover(leftover));
}

} // namespace casino
