/*
 * Reveals a credit pick at its multiplied amount, runs a particle trail, uses up the current rung
 * of the jackpot ladder and then rolls the amount up. It builds on the sounds, claim test and
 * rollup of the credits module but replaces its click routine. The steps run strictly one after
 * another, and the trail and the rung both depend on the same current rank label.
 */
#include "bonus/modular/modules/PickingGameCreditModuleWithJackpotLadder.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(PickingGameCreditModuleWithJackpotLadder, PickingGameCreditsModule);

void PickingGameCreditModuleWithJackpotLadder::describe(Description<PickingGameCreditModuleWithJackpotLadder>& type)
{
    type.field("jackpotRanks", &PickingGameCreditModuleWithJackpotLadder::jackpotRanks);
}

bool PickingGameCreditModuleWithJackpotLadder::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Leaves out the parent's test for an empty pickemGroupId, which is how grouped picks get in.
    return pickData && isPlainCreditAward(*pickData);
}

Routine PickingGameCreditModuleWithJackpotLadder::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    prepareReveal(pickItem);
    const int multiplier = roundVariantParent->gameParent->currentMultiplier;
    // A multiplier of 0 or less counts as none: 500 credits at 3 give 1500, and at 0 stay 500. The
    // label and the rollup share this amount, so they agree.
    const int64_t amount = multiplier > 0 ? entry->credits() * multiplier : entry->credits();
    PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        pickItem->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default)
        ->setCreditLabels(amount);
    // Runs the bare reveal and not the parent's executeOnItemClick, which would also write and
    // roll up the unmultiplied credits.
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    co_yield StartCoroutine(playParticleTrail(pickItem));
    // The trail looks up the current rank label by itself, so the rung is marked as used only
    // after it has run. Holding the label here makes the flag and the animation go to the same
    // rung.
    const Ref<JackpotLabel> rank = jackpotRanks.getCurrentRankLabel();
    rank->isAvailable = false;
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(rank->creditWinRevealAnimation));
    co_yield StartCoroutine(rollupCredits(amount, true));
}

Routine PickingGameCreditModuleWithJackpotLadder::playParticleTrail(Ref<PickingGameBasePickItem> pickItem)
{
    const Ref<ParticleTrailController> trail = ParticleTrailController::getParticleTrailControllerForType(
        pickItem->sceneObject(), ParticleTrailController::ParticleTrailControllerType::Multiplier);
    // The trail is optional: without a controller this yields once and the click routine carries
    // on with the ladder.
    if (!trail) {
        co_yield nullptr;
        co_return;
    }
    co_yield StartCoroutine(trail->animateParticleTrail(
        jackpotRanks.getCurrentRankLabel()->transform()->position(), roundVariantParent->transform()));
}

} // namespace casino
