/*
 * Adds two pieces of presentation around a round of picks. On a click, the first module sorts the
 * outcome into a kind, finds that kind's mapping in both animation groups, and uses one index to
 * take a matching pair of shows from them. It plays the pair in order, writing the credits between
 * the two, and finishes with a trail to the picked item. The second module searches the round's
 * outcome for an advancing entry as the round starts and puts its credits in the jackpot label.
 * Neither changes the outcome it reads.
 */
#include "bonus/modular/modules/presentation/PickingGamePresentationModules.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(PickingGamePreRevealAnimationWithTrailModule, PickingGameModule);
REGISTER_COMPONENT(PickingGameSetLabelOnRoundStartWithAdvanceModule, PickingGameModule);

void PickingGamePreRevealAnimationWithTrailModule::LinkedRevealMapping::describe(Description<LinkedRevealMapping>& type)
{
    type.field("creditRevealType", &LinkedRevealMapping::creditRevealType)
        .field("playRandomAnimation", &LinkedRevealMapping::playRandomAnimation)
        .field("animationList", &LinkedRevealMapping::animationList);
}

void PickingGamePreRevealAnimationWithTrailModule::describe(
    Description<PickingGamePreRevealAnimationWithTrailModule>& type)
{
    using M = PickingGamePreRevealAnimationWithTrailModule;
    type.field("ORIGINAL_PICK_ANTICIPATION", &M::ORIGINAL_PICK_ANTICIPATION)
        .field("preRevealAnimationGroups", &M::preRevealAnimationGroups)
        .field("revealAnimationGroups", &M::revealAnimationGroups);
}

// The order of the tests decides mixed outcomes: an entry that advances and also gives 2 picks
// counts as Advance, not IncreasePicks. The entry must not be null.
PickingGamePreRevealAnimationWithTrailModule::CreditsPickItemType
PickingGamePreRevealAnimationWithTrailModule::getRevealTypeForOutcome(
    const Shared<ModularChallengeGameOutcomeEntry>& entry)
{
    if (entry->canAdvance())
        return CreditsPickItemType::Advance;
    if (entry->additonalPicks() >= 1)
        return CreditsPickItemType::IncreasePicks;
    return CreditsPickItemType::Default;
}

// The first mapping of the kind wins, so a later duplicate is never reached. The pointer leads
// into the caller's list and is good only while that list is unchanged; null means the kind has no
// mapping.
const PickingGamePreRevealAnimationWithTrailModule::LinkedRevealMapping*
PickingGamePreRevealAnimationWithTrailModule::getLinkedRevealMappingForRevealType(
    const List<LinkedRevealMapping>& mappings, CreditsPickItemType type)
{
    for (const LinkedRevealMapping& mapping : mappings) {
        if (mapping.creditRevealType == type)
            return &mapping;
    }
    return nullptr;
}

const List<AnimationListController::AnimationInformationList>*
PickingGamePreRevealAnimationWithTrailModule::getListForRevealType(
    const List<LinkedRevealMapping>& mappings, CreditsPickItemType type)
{
    const LinkedRevealMapping* mapping = getLinkedRevealMappingForRevealType(mappings, type);
    return mapping ? &mapping->animationList : nullptr;
}

// Plays the anticipation even when there is no outcome, as it comes before that check. The later
// steps need an outcome, a mapping of its kind in both groups, and a show at the chosen index in
// both lists; if one is lacking, the routine ends early.
Routine PickingGamePreRevealAnimationWithTrailModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    if (pickItem->pickAnimator && !ORIGINAL_PICK_ANTICIPATION.empty())
        pickItem->pickAnimator->play(ORIGINAL_PICK_ANTICIPATION);
    if (!entry)
        co_return;
    const CreditsPickItemType type = getRevealTypeForOutcome(entry);
    const LinkedRevealMapping* preReveal = getLinkedRevealMappingForRevealType(preRevealAnimationGroups, type);
    const LinkedRevealMapping* reveal = getLinkedRevealMappingForRevealType(revealAnimationGroups, type);
    if (!preReveal || !reveal)
        co_return;
    // The random flag is read from the pre-reveal mapping alone, and the one index serves both
    // lists, so entry 2 of the first is always followed by entry 2 of the second. The lists
    // therefore have to be kept in the same order.
    const int index = preReveal->playRandomAnimation
        ? Random::range(0, preReveal->animationList.count())
        : pickingVariantParent->getCurrentRoundOutcome()->getRankIndexForCreditValue(entry->credits());
    // Catches an index that fits one list but not the other: with 3 pre-reveal shows and 2 reveal
    // shows, index 2 is logged and nothing more plays. An empty list ends here too.
    if (!preReveal->animationList.hasIndex(index) || !reveal->animationList.hasIndex(index)) {
        logError("PickingGamePreRevealAnimationWithTrailModule has no show for the rank " + std::to_string(index));
        co_return;
    }
    // Copied, since the lists may be read again while these play.
    const AnimationListController::AnimationInformationList preShow = preReveal->animationList[index];
    // Taken before the first wait as well, so that neither mapping pointer is used after the
    // routine has been suspended.
    const AnimationListController::AnimationInformationList show = reveal->animationList[index];
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(preShow));

    // The first animation's target stands for the whole show: the credits are written on it and
    // the trail starts from it. Without that target the show still plays, but with no credits
    // written and no trail.
    const Ref<SceneObject> shown = !show.animInfoList.empty() && show.animInfoList[0].targetAnimator
        ? show.animInfoList[0].targetAnimator->sceneObject()
        : nullptr;
    // Done before the show starts, so that the amount is already on the label when it appears.
    if (shown) {
        if (const auto label = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(shown, type))
            label->setCreditLabels(entry->credits());
    }
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(show));

    const Ref<ParticleTrailController> trail = ParticleTrailController::getParticleTrailControllerForType(
        pickItem->sceneObject(), ParticleTrailController::ParticleTrailControllerType::Default);
    if (trail && shown) {
        co_yield StartCoroutine(trail->animateParticleTrail(
            shown->transform()->position(), pickItem->transform()->position(), pickingVariantParent->transform()));
    }
}

// The label is set before the base round start is run, and that base step runs even when the round
// has no jackpot label.
Routine PickingGameSetLabelOnRoundStartWithAdvanceModule::executeOnRoundStart()
{
    if (roundVariantParent->jackpotLabel) {
        // Without a pick that advances there is nothing to show: the label keeps what it had.
        if (const std::string value = getLabelValue(); !value.empty())
            roundVariantParent->jackpotLabel->setText(value);
    }
    co_yield StartCoroutine(PickingGameModule::executeOnRoundStart());
}

// Entries are searched before reveals and the first advancing one gives the value, so an advancing
// entry among the reveals counts only when the entries hold none. A list that is absent is treated
// as empty.
std::string PickingGameSetLabelOnRoundStartWithAdvanceModule::getLabelValue() const
{
    const Shared<ModularChallengeGameOutcomeRound> round = roundVariantParent->getCurrentRoundOutcome();
    if (!round)
        return "";
    for (const auto* list : {&round->entries, &round->reveals}) {
        for (const Shared<ModularChallengeGameOutcomeEntry>& entry :
            list->value_or(ModularChallengeGameOutcome::Entries{})) {
            if (entry->canAdvance())
                return CreditsEconomy::convertCredits(entry->credits(), true);
        }
    }
    return "";
}

} // namespace casino
