/*
 * Reveals picks that end the game or are marked bad, with variants that also pay credits or close
 * a jackpot ladder. The plain module starts the sounds, writes the animation name on the item and
 * hands over to the base reveal. The variants wrap that routine: the credits variant fills the
 * labels before it and rolls up after it, and the ladder variant plays the reached rung's end
 * animation after it. Clicks read the current pick outcome and leftovers the current leftover
 * outcome.
 */
#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadPickWithJackpotLadderModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

// As in the class declarations, both variants sit directly under the plain bad pick and not under
// each other.
REGISTER_COMPONENT(PickingGameBadPickModule, PickingGameRevealModule);
REGISTER_COMPONENT(PickingGameBadAndCreditsModule, PickingGameBadPickModule);
REGISTER_COMPONENT(PickingGameBadPickWithJackpotLadderModule, PickingGameBadPickModule);

using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

void PickingGameBadPickModule::describe(Description<PickingGameBadPickModule>& type)
{
    using M = PickingGameBadPickModule;
    type.field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &M::REVEAL_AUDIO_DELAY)
        .field("REVEAL_AUDIO_VO", &M::REVEAL_AUDIO_VO)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO);
}

bool PickingGameBadPickModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Either flag is enough, but collect-all overrules both: an entry that is game over and
    // collect-all is refused here.
    return pickData && (pickData->isGameOver() || pickData->isBad()) && !pickData->isCollectAll();
}

Routine PickingGameBadPickModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // Neither sound is waited for; both delays run from the start of this routine, alongside the
    // reveal.
    Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO), REVEAL_AUDIO_DELAY);
    Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO_VO), REVEAL_VO_DELAY);
    // Must come before the base routine, which gets the name through the item.
    pickItem->REVEAL_ANIMATION = REVEAL_ANIMATION_NAME;
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
}

Routine PickingGameBadPickModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // An item without a leftover outcome keeps the grey animation it had, but still makes the
    // sound and goes through the base reveal.
    if (pickingVariantParent->getCurrentLeftoverOutcome())
        leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

bool PickingGameBadAndCreditsModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // The bad mark alone is not enough here: 500 credits on a bad entry that does not end the game
    // fail this test.
    return pickData && pickData->isGameOver() && pickData->credits() > 0;
}

Routine PickingGameBadAndCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // Read before the first wait, so the label and the later rollup use the same amount.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int64_t credits = entry->credits();
    // The labels are looked up under the Bad type, so a credit component set up for another type
    // is not the one asked for. An item without one is revealed without an amount, yet its credits
    // are still rolled up below.
    if (const Ref<PickingGameCreditPickItem> item =
            PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(pickItem->sceneObject(), CreditType::Bad))
        item->setCreditLabels(credits);
    // The reveal is waited for, so the credits start to count only after the item has been shown.
    co_yield StartCoroutine(PickingGameBadPickModule::executeOnItemClick(pickItem));
    if (credits > 0)
        co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine PickingGameBadAndCreditsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameCreditPickItem> item =
        PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(leftover->sceneObject(), CreditType::Bad);
    // The amount can only be shown with both an entry and a credit component. A missing component
    // is logged when there is an entry, and no entry means nothing to write.
    if (entry) {
        if (item) {
            item->setCreditLabels(entry->credits());
            leftover->REVEAL_ANIMATION_GRAY = REVEAL_GRAY_ANIMATION_NAME;
        } else {
            // The leftover is still revealed after this error, and the plain bad leftover gives it
            // the grey animation.
            logError("PickingGameBadAndCreditsModule.executeOnRevealLeftover() - leftover item didn't have an attached "
                     "PickingGameCreditPickItem!");
        }
    }
    // The bad leftover plays the leftover sound, so it is not started here as well.
    co_yield StartCoroutine(PickingGameBadPickModule::executeOnRevealLeftover(leftover));
}

void PickingGameBadPickWithJackpotLadderModule::describe(Description<PickingGameBadPickWithJackpotLadderModule>& type)
{
    type.field("jackpotRanks", &PickingGameBadPickWithJackpotLadderModule::jackpotRanks);
}

bool PickingGameBadPickWithJackpotLadderModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Only an entry that awards nothing passes: game over with 0 credits and multiplier 0 is
    // taken, while game over with 500 credits or a multiplier of 2 is not.
    return pickData && pickData->credits() == 0 && pickData->multiplier() == 0
        && (pickData->isGameOver() || pickData->isBad());
}

Routine PickingGameBadPickWithJackpotLadderModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The item's own reveal ends first, so the rung's end animation does not overlap it.
    co_yield StartCoroutine(PickingGameBadPickModule::executeOnItemClick(pickItem));
    // A ladder that has been climbed to the top has no rung left to end on.
    if (const Ref<JackpotLabel> rank = jackpotRanks.getCurrentRankLabel())
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(rank->badEndRevealAnimation));
}

} // namespace casino
