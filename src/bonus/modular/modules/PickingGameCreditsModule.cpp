/*
 * Claims picks that award credits alone, writes the amount on the item, plays the reveal and then
 * rolls the credits up; leftovers get the amount and a grey state instead. The claim test, the
 * reveal preparation and the leftover amount are separate methods so that subclasses can reuse or
 * override them with a click routine of their own. In a click the label and reveal state are set
 * before the reveal starts, and the rollup comes last.
 */
#include "bonus/modular/modules/PickingGameCreditsModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameCreditsModule, PickingGameRevealModule);

void PickingGameCreditsModule::describe(Description<PickingGameCreditsModule>& type)
{
    using M = PickingGameCreditsModule;
    type.field("REVEAL_ANIMATION_NAME", &M::REVEAL_ANIMATION_NAME)
        .field("REVEAL_ANIMATION_DURATION_OVERRIDE", &M::REVEAL_ANIMATION_DURATION_OVERRIDE)
        .field("REVEAL_GRAY_ANIMATION_NAME", &M::REVEAL_GRAY_ANIMATION_NAME)
        .field("REVEAL_AUDIO", &M::REVEAL_AUDIO)
        .field("REVEAL_VO_AUDIO", &M::REVEAL_VO_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &M::REVEAL_AUDIO_DELAY)
        .field("REVEAL_VO_DELAY", &M::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO);
}

bool PickingGameCreditsModule::isPlainCreditAward(const ModularChallengeGameOutcomeEntry& entry) const
{
    // One further effect is enough to refuse the entry, even when it pays credits as well.
    if (entry.credits() <= 0 || entry.canAdvance() || entry.additonalPicks() != 0 || entry.extraRound() != 0)
        return false;
    if (!entry.isGameOver())
        return true;
    // An entry that ends the game still counts as plain in the last round, or while the displayed
    // picks are 0 or more. With three picking rounds, roundIndex 2 passes whatever the count, but
    // roundIndex 0 with a count of -1 is refused.
    const Ref<ModularChallengeGame> game = roundVariantParent->gameParent;
    return roundVariantParent->roundIndex == game->pickingRounds.count() - 1 || game->getDisplayedPicksRemaining() >= 0;
}

bool PickingGameCreditsModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // The null test must stay first, as the other two read the entry.
    return pickData && pickData->pickemGroupId().empty() && isPlainCreditAward(*pickData);
}

void PickingGameCreditsModule::prepareReveal(const Ref<PickingGameBasePickItem>& pickItem)
{
    Audio::playWithDelay(Audio::soundMap(REVEAL_AUDIO), REVEAL_AUDIO_DELAY);
    // An empty key turns the voice-over off; the reveal sound above has no such switch.
    if (!REVEAL_VO_AUDIO.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_VO_AUDIO, REVEAL_VO_DELAY);
    // Names the state that the item's reveal is to play, so callers run this before they start the
    // reveal.
    pickItem->setRevealAnim(REVEAL_ANIMATION_NAME, REVEAL_ANIMATION_DURATION_OVERRIDE);
}

Routine PickingGameCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    prepareReveal(pickItem);
    const int64_t credits = entry->credits();
    // The picked item must carry a credit item of type Default, or at least have the lookup fall
    // back to one, because the result is used directly.
    PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        pickItem->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default)
        ->setCreditLabels(credits);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
    // Started only after the reveal has finished, so the amount is on show before the win begins
    // to count.
    co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine PickingGameCreditsModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

Routine PickingGameCreditsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameCreditPickItem> creditItem = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        leftover->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default);
    // Without an entry the labelling is skipped, yet the sound and the base reveal below still
    // run. The same goes for an item without a credit component, after the error is logged.
    if (entry) {
        if (creditItem) {
            // Goes through leftoverCredits so that a subclass that scales its picks can scale the
            // leftovers to match.
            creditItem->setCreditLabels(leftoverCredits(*entry));
            creditItem->setREVEAL_ANIMATION_GRAY(REVEAL_GRAY_ANIMATION_NAME);
        } else {
            logError("PickingGameCreditsModule.executeOnRevealLeftover() - leftover item didn't have an attached "
                     "PickingGameCreditPickItem!");
        }
    }
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

int64_t PickingGameCreditsModule::leftoverCredits(const ModularChallengeGameOutcomeEntry& entry) const
{
    return entry.credits();
}

} // namespace casino
