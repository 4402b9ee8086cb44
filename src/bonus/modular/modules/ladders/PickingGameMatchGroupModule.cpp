/*
 * Runs picks that pay when enough items of the same group have been found. Each click reveals its
 * item, then adds to a count and a list of items kept per group, which last from one pick to the
 * next. Until the group is complete, a pick may pay its credits or nothing. The completing pick
 * animates the found items, pays the group, plays the multiplier effects and rolls the payout up
 * by the game's multiplier. Leftovers show their group's look and value but do not touch the
 * counts.
 */
#include "bonus/modular/modules/ladders/PickingGameMatchGroupModule.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Fields.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMatchGroupModule, PickingGameRevealModule);

using Module = PickingGameMatchGroupModule;
using Helper = PickingGamePickGroupHelper;
using CreditType = PickingGameCreditPickItem::CreditsPickItemType;

void Module::describe(Description<Module>& type)
{
    type.field("AWARD_EACH_CREDIT", &Module::AWARD_EACH_CREDIT)
        .field("REVEAL_AUDIO_DELAY", &Module::REVEAL_AUDIO_DELAY)
        .field("REVEAL_VO_DELAY", &Module::REVEAL_VO_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &Module::REVEAL_LEFTOVER_AUDIO)
        .field("REVEAL_MATCH_AUDIO", &Module::REVEAL_MATCH_AUDIO)
        .field("REVEAL_ROLLUP_DELAY", &Module::REVEAL_ROLLUP_DELAY)
        .field("groupAnimationReveals", &Module::groupAnimationReveals)
        .field("groupAnimationGreyReveals", &Module::groupAnimationGreyReveals)
        .field("groupAnimationMatchReveals", &Module::groupAnimationMatchReveals)
        .field("groupAudioReveals", &Module::groupAudioReveals)
        .field("groupAudioVOReveals", &Module::groupAudioVOReveals)
        .field("multiplierBoxAnims", &Module::multiplierBoxAnims);
}

bool Module::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // A null entry, or one without a pick group, is turned down; the click handler relies on an
    // entry that passes this test.
    return pickData && !pickData->newBaseBonusGamePickGroupId().empty();
}

Module::PickGroupState& Module::getCurrentGroupState(const std::string& keyName)
{
    // A group's first pick creates its empty state. The reference returned points into
    // groupMatchData, so changes made through it are kept for later picks.
    if (!groupMatchData.contains(keyName))
        groupMatchData.set(keyName, {});
    return *groupMatchData.find(keyName);
}

int64_t Module::groupCreditValue(const std::string& groupKey) const
{
    const ModularChallengeGameOutcome::PickGroupInfo* group =
        roundVariantParent->outcome->getPickInfoForGroup(groupKey);
    // A group that the outcome does not list is worth 0.
    if (!group)
        return 0;
    // With 200 credits and a current multiplier of 3, this gives 600 if the round uses multiplied
    // values and 200 if not.
    return roundVariantParent->useMultipliedCreditValues
        ? group->credits * BonusGameManager::instance()->currentMultiplier
        : group->credits;
}

Routine Module::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const std::string group = entry->newBaseBonusGamePickGroupId();
    // Both sounds are scheduled before the reveal starts, so their delays count from the click and
    // not from the end of the animation. An empty key means that the group has no sound.
    if (const std::string sound = Helper::getAudioKeyForGroupInList(group, groupAudioReveals); !sound.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(sound, REVEAL_AUDIO_DELAY);
    if (const std::string vo = Helper::getAudioKeyForGroupInList(group, groupAudioVOReveals); !vo.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(vo, REVEAL_VO_DELAY);
    // The animation name and the credit label must be in place before the reveal below, which is
    // given only the item.
    pickItem->REVEAL_ANIMATION = Helper::getAnimationNameForGroupInList(group, groupAnimationReveals);
    const int64_t credits = groupCreditValue(group);
    if (const Ref<PickingGameCreditPickItem> item = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
            pickItem->sceneObject(), CreditType::Default))
        item->setCreditLabels(credits);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));

    PickGroupState& state = getCurrentGroupState(group);
    // The hit is counted only after the reveal has finished, so the match effects cannot start
    // while the item is still opening.
    ++state.hitCount;
    state.revealedMatchItems.push_back(pickItem);
    const ModularChallengeGameOutcome::PickGroupInfo* info = roundVariantParent->outcome->getPickInfoForGroup(group);
    // A group missing from the pay table can neither complete nor pay.
    if (!info)
        co_return;
    // With hitsNeeded at 3, the first two picks bring the count to 1 and 2 and stop here; the
    // third goes on to the match. If AWARD_EACH_CREDIT is set, those first two also pay the
    // group's credits, on top of the payment at the match.
    if (state.hitCount < info->hitsNeeded) {
        if (AWARD_EACH_CREDIT)
            co_yield StartCoroutine(rollupCredits(credits, true));
        co_return;
    }
    const std::string match = Helper::getAnimationNameForGroupInList(group, groupAnimationMatchReveals);
    // A copy of the list, so the loop does not depend on the stored state while it starts
    // animations.
    const List<Ref<PickingGameBasePickItem>> found = state.revealedMatchItems;
    // The animations are started without waiting, so all found items play together. Only the delay
    // below holds back the rollup, and it does not follow their length.
    for (int i = 0; i < found.count(); ++i)
        StartCoroutine(CommonAnimation::playAnimAndWait(found[i]->pickAnimator, match));
    if (!REVEAL_MATCH_AUDIO.empty())
        Audio::playSoundMapOrSoundKey(REVEAL_MATCH_AUDIO);
    co_yield RuxoWaitForSeconds(REVEAL_ROLLUP_DELAY);
    co_yield StartCoroutine(rollupCredits(credits, true));
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierBoxAnims));
    // The label is needed only for the trail; without it, the payout is still multiplied below.
    if (const Ref<LabelWrapperComponent> label = roundVariantParent->multiplierLabel) {
        Ref<ParticleTrailController> trail = ParticleTrailController::getParticleTrailControllerForType(
            label->sceneObject(), PickingGameTrails::Type::Multiplier);
        // A trail on the label is preferred, and the clicked item's own is the fallback.
        if (!trail)
            trail = ParticleTrailController::getParticleTrailControllerForType(
                pickItem->sceneObject(), PickingGameTrails::Type::Multiplier);
        const Ref<Transform> win = roundVariantParent->winLabel ? roundVariantParent->winLabel->transform() : nullptr;
        co_yield StartCoroutine(
            PickingGameTrails::flyBetween(trail, label->transform(), win, roundVariantParent->transform()));
    }
    // The payout is read only now, after the group's rollup and the trail have finished. From 600
    // with a game multiplier of 3, the count runs from 600 to 1800. This multiplies the whole
    // payout at that point, not just the group's credits.
    const int64_t start = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(rollupCredits(start, start * roundVariantParent->gameParent->currentMultiplier, true));
}

Routine Module::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const Ref<PickingGameCreditPickItem> item =
        PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(leftover->sceneObject(), CreditType::Default);
    // Without an entry the group is empty and the credit label is left alone, but the sound and
    // the base reveal still run.
    const std::string group = entry ? entry->newBaseBonusGamePickGroupId() : "";
    if (entry) {
        if (item)
            item->setCreditLabels(groupCreditValue(group));
        else
            logError("PickingGameMatchGroupModule.executeOnRevealLeftover() - leftover item didn't have an attached "
                     "PickingGameCreditPickItem!");
    }
    Audio::playSoundMapOrSoundKey(REVEAL_LEFTOVER_AUDIO);
    // The grey animation is chosen before the base reveal, which receives only the item.
    leftover->REVEAL_ANIMATION_GRAY = Helper::getAnimationNameForGroupInList(group, groupAnimationGreyReveals);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

} // namespace casino
