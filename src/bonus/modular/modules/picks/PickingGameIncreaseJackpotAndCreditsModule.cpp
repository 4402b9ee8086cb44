/*
 * Handles picks that raise the jackpot and award credits as well. At round start it takes the base
 * jackpot and counts the entries that can raise it. Each click then draws a look from a shared
 * pool, reveals the piece, sends a trail to the jackpot label, raises the shown value, and reveals
 * the piece again for its credits before rolling them up. Leftovers draw from the same pool, so a
 * look used once is gone for the rest of the board.
 */
#include "bonus/modular/modules/picks/PickingGameIncreaseJackpotAndCreditsModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "bonus/outcomes/PickemPick.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickingGameIncreaseJackpotAndCreditsModule, PickingGameRevealModule);

using Module = PickingGameIncreaseJackpotAndCreditsModule;
using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

void JackpotIncreaseRevealInformation::describe(Description<JackpotIncreaseRevealInformation>& type)
{
    using I = JackpotIncreaseRevealInformation;
    type.field("REVEAL_ANIM_NAME", &I::REVEAL_ANIM_NAME)
        .field("REVEAL_GRAY_ANIM_NAME", &I::REVEAL_GRAY_ANIM_NAME)
        .field("REVEAL_CREDITS_DELAY", &I::REVEAL_CREDITS_DELAY)
        .field("REVEAL_CREDITS_ANIM_NAME", &I::REVEAL_CREDITS_ANIM_NAME)
        .field("REVEAL_VO_AUDIO", &I::REVEAL_VO_AUDIO)
        .field("REVEAL_VO_DELAY", &I::REVEAL_VO_DELAY);
}

// The jackpot value and the two counters are not listed, since they are worked out during play.
// jackpotIncreaseRevealInfo is set by the template but shrinks as looks are drawn.
void Module::describe(Description<Module>& type)
{
    type.field("jackpotIncreaseRevealInfo", &Module::jackpotIncreaseRevealInfo)
        .field("REVEAL_AUDIO", &Module::REVEAL_AUDIO)
        .field("REVEAL_AUDIO_DELAY", &Module::REVEAL_AUDIO_DELAY)
        .field("REVEAL_VO", &Module::REVEAL_VO)
        .field("REVEAL_VO_DELAY", &Module::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &Module::REVEAL_LEFTOVER_AUDIO)
        .field("MAX_MULTIPLIER_REACHED_AUDIO", &Module::MAX_MULTIPLIER_REACHED_AUDIO)
        .field("MAX_MULTIPLIER_REACHED_AUDIO_DELAY", &Module::MAX_MULTIPLIER_REACHED_AUDIO_DELAY)
        .field("MAX_MULTIPLIER_REACHED_VO", &Module::MAX_MULTIPLIER_REACHED_VO)
        .field("MAX_MULTIPLIER_REACHED_VO_DELAY", &Module::MAX_MULTIPLIER_REACHED_VO_DELAY)
        .field("useMultiplierLabel", &Module::useMultiplierLabel)
        .field("increaseJackpotAnimationList", &Module::increaseJackpotAnimationList);
}

namespace {

// Accepts null at either level. The round count and shouldHandleOutcomeEntry share this test, so
// what is counted matches what is handled.
bool raisesJackpot(const Shared<ModularChallengeGameOutcomeEntry>& entry)
{
    return entry && entry->pickemPick && entry->pickemPick->jackpotIncrease > 0;
}

} // namespace

void Module::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    PickingGameRevealModule::executeOnRoundInit(round);
    currentJackpotValue = roundVariantParent->outcome->jackpotBaseValue();
    if (const Shared<ModularChallengeGameOutcomeRound> outcome = roundVariantParent->getCurrentRoundOutcome()) {
        // Both the picks and the leftovers count, and a missing list counts as empty. With two
        // raising picks and one raising leftover the maximum is 3, so two such clicks do not reach
        // it.
        for (const auto* entries : {&outcome->entries, &outcome->reveals}) {
            for (const Shared<ModularChallengeGameOutcomeEntry>& entry :
                entries->value_or(ModularChallengeGameOutcomeRound::Entries{}))
                maxNumberOfMultipliers += raisesJackpot(entry) ? 1 : 0;
        }
    }
}

bool Module::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // raisesJackpot would refuse null as well; this check is here to log it.
    if (!pickData) {
        logError("PickingGameIncreaseJackpotAndCreditsModule.shouldHandleOutcomeEntry() - pickData is null!");
        return false;
    }
    return raisesJackpot(pickData);
}

// Draws without putting back, so no list slot is used twice. Gives nothing when the pool is empty
// or the drawn slot holds no look.
std::optional<Module::JackpotRevealInformation> Module::getCurrentRevealInfo()
{
    if (jackpotIncreaseRevealInfo.empty())
        return std::nullopt;
    // The last look is drawn only once it is the only one left.
    const int count = jackpotIncreaseRevealInfo.count();
    const int index = count <= 1 ? 0 : Random::range(0, count - 1);
    if (!jackpotIncreaseRevealInfo[index]) {
        logError("PickingGameIncreaseJackpotAndCreditsModule.getCurrentRevealInfo currentInfo is null!");
        return std::nullopt;
    }
    // Copied out before the removal, which would otherwise take the look away with its slot.
    std::optional<JackpotRevealInformation> drawn = jackpotIncreaseRevealInfo[index];
    jackpotIncreaseRevealInfo.removeAt(index);
    return drawn;
}

Routine Module::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    currentRevealInfo = getCurrentRevealInfo();
    ++currentNumberOfMultiplierRevealed;
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    // The counter has already gone up for this click. With a maximum of 3, the first two clicks
    // play the normal sounds and the third plays the maximum-reached ones.
    if (currentNumberOfMultiplierRevealed < maxNumberOfMultipliers) {
        Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_AUDIO, REVEAL_AUDIO_DELAY);
        Audio::tryToPlaySoundMapWithDelay(REVEAL_VO, REVEAL_VO_DELAY);
    } else {
        Audio::playSoundMapOrSoundKeyWithDelay(MAX_MULTIPLIER_REACHED_AUDIO, MAX_MULTIPLIER_REACHED_AUDIO_DELAY);
        Audio::tryToPlaySoundMapWithDelay(MAX_MULTIPLIER_REACHED_VO, MAX_MULTIPLIER_REACHED_VO_DELAY);
    }
    // The credits go on the piece before its first look, which shows its amount too.
    const int64_t credits = entry->credits();
    if (const Ref<PickingGameCreditPickItem> creditItem =
            PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
                pickItem->sceneObject(), useMultiplierLabel ? CreditType::Multiplier : CreditType::Default))
        creditItem->setCreditLabels(credits);
    if (currentRevealInfo) {
        // A local copy, because currentRevealInfo is a member that another click or leftover may
        // replace while this routine is suspended.
        const JackpotRevealInformation look = *currentRevealInfo;
        if (!look.REVEAL_VO_AUDIO.empty())
            Audio::playSoundMapOrSoundKeyWithDelay(look.REVEAL_VO_AUDIO, look.REVEAL_VO_DELAY);
        pickItem->REVEAL_ANIMATION = look.REVEAL_ANIM_NAME;
        co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
        const Ref<Transform> jackpot =
            roundVariantParent->jackpotLabel ? roundVariantParent->jackpotLabel->transform() : nullptr;
        co_yield StartCoroutine(PickingGameTrails::fly(
            pickItem->sceneObject(), PickingGameTrails::Type::Jackpot, jackpot, roundVariantParent->transform()));
        if (increaseJackpotAnimationList.Count() > 0)
            co_yield StartCoroutine(
                AnimationListController::playListOfAnimationInformation(increaseJackpotAnimationList));
        // Raised after the trail and animations, so the label changes when they are done. The
        // field keeps the sum as the outcome gives it, for example 1000 plus 250 is 1250, and
        // paidFor is applied just for display.
        currentJackpotValue += entry->jackpotIncrease();
        if (roundVariantParent->jackpotLabel)
            roundVariantParent->jackpotLabel->setText(
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentJackpotValue), true));
        if (look.REVEAL_CREDITS_DELAY > 0)
            co_yield RuxoWaitForSeconds(look.REVEAL_CREDITS_DELAY);
        // Sets up the second reveal of the same piece, which turns it from its jackpot look to its
        // credits.
        pickItem->REVEAL_ANIMATION = look.REVEAL_CREDITS_ANIM_NAME;
    }
    if (pickItem->REVEAL_ANIMATION.empty())
        co_return;
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine Module::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealPick(pickItem));
}

// Uses up a look just as a click does, so the template needs one for each pick and leftover
// handled here. With none to draw, the leftover gets no sound or reveal from this module.
Routine Module::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    currentRevealInfo = getCurrentRevealInfo();
    if (!currentRevealInfo)
        co_return;
    Audio::playSoundMapOrSoundKey(REVEAL_LEFTOVER_AUDIO);
    // Must be set before the base class call, which does the reveal.
    leftover->REVEAL_ANIMATION_GRAY = currentRevealInfo->REVEAL_GRAY_ANIM_NAME;
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

} // namespace casino
