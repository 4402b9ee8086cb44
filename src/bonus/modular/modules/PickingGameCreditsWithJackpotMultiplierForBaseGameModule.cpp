/*
 * Reveals a pick at its base credits, sends a particle trail from a visible multiplier icon, and
 * swaps the label to the multiplied amount when the trail arrives. It then rolls up the multiplied
 * total, counting on from the base game's running win and the bonus's payout so far. The click
 * routine and the arrival callback share currentPick and currentCreditsRevealItem, which must be
 * set before the trail starts. Leftovers are scaled by the same award multiplier.
 */
#include "bonus/modular/modules/PickingGameCreditsWithJackpotMultiplierForBaseGameModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(PickingGameCreditsWithJackpotMultiplierForBaseGameModule, PickingGameCreditsModule);

void PickingGameCreditsWithJackpotMultiplierForBaseGameModule::describe(
    Description<PickingGameCreditsWithJackpotMultiplierForBaseGameModule>& type)
{
    using M = PickingGameCreditsWithJackpotMultiplierForBaseGameModule;
    type.field("multiplierIcons", &M::multiplierIcons)
        .field("PRE_MULTIPLIER_EFFECTS_DELAY", &M::PRE_MULTIPLIER_EFFECTS_DELAY)
        .field("BEFORE_ROLLUP_DELAY", &M::BEFORE_ROLLUP_DELAY);
}

Routine PickingGameCreditsWithJackpotMultiplierForBaseGameModule::executeOnItemClick(
    Ref<PickingGameBasePickItem> pickItem)
{
    // Kept in a member, like the credit item below, because onParticleTrailArrive takes no
    // arguments and reads both from there.
    currentPick = pickingVariantParent->getCurrentPickOutcome();
    prepareReveal(pickItem);
    currentCreditsRevealItem = PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        pickItem->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default);
    // Shows the amount before multiplying. With 200 credits and a multiplier of 5 the label reads
    // as 200 credits now and as 1000 once the trail arrives.
    currentCreditsRevealItem->setCreditLabels(currentPick->credits());
    // The parent's click routine would roll up the base credits too, so only the bare reveal is
    // run.
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    if (PRE_MULTIPLIER_EFFECTS_DELAY != 0)
        co_yield RuxoWaitForSeconds(PRE_MULTIPLIER_EFFECTS_DELAY);

    // Only the first icon that is active and not on the hidden layer sends a trail; the break
    // stops later ones from repeating it. If none qualifies, the rollup still follows.
    for (int i = 0; i < multiplierIcons.count(); ++i) {
        const Ref<ParticleTrailController> icon = multiplierIcons[i];
        if (!icon->sceneObject()->isActive() || icon->sceneObject()->layer() == Layers::ID_HIDDEN)
            continue;
        // The callback relabels the item while this routine is waiting on the trail.
        co_yield StartCoroutine(icon->animateParticleTrail(
            currentCreditsRevealItem->getCreditLabelTransform()->position(), icon->transform(),
            {this, &PickingGameCreditsWithJackpotMultiplierForBaseGameModule::onParticleTrailArrive}));
        break;
    }

    const int64_t awardMultiplier = roundVariantParent->outcome->newBaseBonusAwardMultiplier();
    // -1 stands for a missing field. Leaving here keeps it out of the product, and the base game's
    // running win is left untouched because it is cleared only further down.
    if (awardMultiplier == -1) {
        logError("PickingGameCreditsWithJackpotMultiForBaseGameModule.executeOnItemClick() - Outcome was missing "
                 "\"award_multiplier\" field!");
        co_return;
    }
    const int64_t total = currentPick->credits() * awardMultiplier;
    const Ref<ReelGame> reelGame = ReelGame::activeGame();
    // The meter counts on from the base game's running win, which the first pick takes over, and then from what the
    // board has counted: a later pick counted from the running win alone would show its own prize as the board's win.
    const int64_t start = reelGame->runningPayoutRollupValue + BonusGamePresenter::instance()->currentPayout;
    // Cleared only after start has been read, and cleared so that the next pick does not add it
    // again. With a running win of 300, a payout of 0 and a total of 1000, the meter goes from 300
    // to 1300.
    reelGame->runningPayoutRollupValue = 0;
    if (BEFORE_ROLLUP_DELAY != 0)
        co_yield RuxoWaitForSeconds(BEFORE_ROLLUP_DELAY);
    co_yield StartCoroutine(rollupCredits(start, start + total, true));
}

Routine PickingGameCreditsWithJackpotMultiplierForBaseGameModule::onParticleTrailArrive()
{
    const int64_t awardMultiplier = roundVariantParent->outcome->newBaseBonusAwardMultiplier();
    // The same test as in the click routine, needed here because the trail arrives before that one
    // is reached. The label then keeps its base amount.
    if (awardMultiplier == -1) {
        logError("PickingGameCreditsWithJackpotMultiForBaseGameModule.onParticleTrailArrive() - Outcome was missing "
                 "\"award_multiplier\" field!");
    } else if (currentCreditsRevealItem) {
        currentCreditsRevealItem->setCreditLabels(currentPick->credits() * awardMultiplier);
    }
    co_return;
}

int64_t PickingGameCreditsWithJackpotMultiplierForBaseGameModule::leftoverCredits(
    const ModularChallengeGameOutcomeEntry& entry) const
{
    const int64_t awardMultiplier = roundVariantParent->outcome->newBaseBonusAwardMultiplier();
    // A multiplier of 0 or less, the -1 for a missing field included, counts as 1: 200 credits at
    // 5 show 1000, and at -1 stay 200 and do not turn negative.
    return entry.credits() * (awardMultiplier > 0 ? awardMultiplier : 1);
}

} // namespace casino
