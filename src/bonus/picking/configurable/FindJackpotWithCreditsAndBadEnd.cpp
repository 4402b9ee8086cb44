/*
 * Runs a find-the-items round on behalf of the game core. The core calls initRound() once its
 * outcome is chosen, which looks up the jackpot and clears the count, and then calls
 * pickemButtonPressedCoroutine() for each press. A press either counts as a find, with an
 * indicator and perhaps the jackpot, or pays its credits. The picks left over at the end go
 * through revealRemainingPick(). Entries, credits and input all belong to the core, while the
 * count of finds and the jackpot are kept here.
 */
#include "bonus/picking/configurable/FindJackpotWithCreditsAndBadEnd.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "core/animation/CommonAnimation.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(FindJackpotWithCreditsAndBadEnd, PickingRoundGO);

void FindJackpotWithCreditsAndBadEnd::describe(Description<FindJackpotWithCreditsAndBadEnd>& type)
{
    using F = FindJackpotWithCreditsAndBadEnd;
    type.field("numToFind", &F::numToFind)
        .field("findGroupId", &F::findGroupId)
        .field("endGroupId", &F::endGroupId)
        .field("foundItemAnimators", &F::foundItemAnimators)
        .field("foundItemAnimSequence", &F::foundItemAnimSequence)
        .field("sparkleTrailOnAnims", &F::sparkleTrailOnAnims)
        .field("foundAllAnimator", &F::foundAllAnimator)
        .field("foundAllSoundName", &F::foundAllSoundName)
        .field("foundAllSoundDelay", &F::foundAllSoundDelay)
        .field("jackpotWinSoundName", &F::jackpotWinSoundName);
}

std::string FindJackpotWithCreditsAndBadEnd::groupOf(const Shared<CorePickData>& data) const
{
    // The outcome type is tested as well as the cast, so an entry of another kind of outcome has
    // no group and matches nothing.
    const Shared<PickemPick> pickem = data.as<PickemPick>();
    return genericPickemGame->outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType && pickem ? pickem->groupId : "";
}

void FindJackpotWithCreditsAndBadEnd::initRound()
{
    // The type is checked too, because the core keeps a pickemOutcome from an earlier round when
    // the current one plays another kind of outcome.
    if (const Shared<PickemOutcome>& outcome = genericPickemGame->pickemOutcome;
        outcome && genericPickemGame->outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType) {
        for (const Shared<JSON>& group : outcome->paytableGroups) {
            if (group->getString("group_code") != findGroupId)
                continue;
            // Scaled by the wager as every pick's credits are.
            jackpotAmount = CorePickData::scaledToWager(group->getLong("credits"));
            // The label shows the amount after paidFor(), while jackpotAmount keeps the value
            // before it, which is the form addCredits() is given later.
            if (pickingRound.jackpotLabel)
                pickingRound.jackpotLabel->setText(
                    CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(jackpotAmount), true));
        }
    }
    // Cleared even when no jackpot was found above, so a round that is entered again starts from
    // nothing found.
    numFound = 0;
}

Routine FindJackpotWithCreditsAndBadEnd::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Ref<GenericPickemGameGO> game = genericPickemGame;
    const auto [pick, entry] = takePick(pickButton, true);
    if (!pick || !entry)
        co_return;
    const int64_t credits = entry->credits;
    // The emptiness test comes first, since an entry without a group would otherwise equal the
    // empty id of a round that looks for nothing.
    if (!findGroupId.empty() && findGroupId == groupOf(entry)) {
        ++numFound;
        // The round's names change for the rest of the game, in its own record and in the game's table of it.
        const int round = game->currentStage;
        // The count was raised just before, so the first find reads index 1. With numToFind at 3,
        // a list needs four entries to cover all finds; a shorter one leaves the last name in
        // force.
        if (foundItemAnimSequence.hasIndex(numFound)) {
            pickingRound.animationNames.REVEAL_PICKED_SPECIAL1_ANIM_NAME = foundItemAnimSequence[numFound];
            if (game->animationNamesByRound.hasIndex(round))
                game->animationNamesByRound[round].REVEAL_PICKED_SPECIAL1_ANIM_NAME = foundItemAnimSequence[numFound];
        }
        if (sparkleTrailOnAnims.hasIndex(numFound)) {
            pickingRound.sparkleTrailDefinition.INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND =
                sparkleTrailOnAnims[numFound];
            if (game->sparkleTrailDefinitionsByRound.hasIndex(round))
                game->sparkleTrailDefinitionsByRound[round].INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND =
                    sparkleTrailOnAnims[numFound];
        }
        co_yield StartCoroutine(game->revealPickedSpecial1(pick, 0));
        if (foundItemAnimators.hasIndex(numFound) && foundItemAnimators[numFound]) {
            const Ref<Animator> indicator = foundItemAnimators[numFound];
            co_yield StartCoroutine(
                game->doSparkleTrail(pickButton, indicator->sceneObject(), false, -1, std::nullopt));
            co_yield StartCoroutine(game->waitAfterSparkleEffects());
            game->stopRevealEffects();
            indicator->sceneObject()->setActive(true);
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(indicator, "on", 0, 0));
        }
        // Equality rather than at-least: a find beyond numToFind does not pay the jackpot again.
        if (numFound == numToFind && foundAllAnimator) {
            foundAllAnimator->play("found all");
            Audio::play(foundAllSoundName, 1, 0, static_cast<float>(foundAllSoundDelay));
            co_yield StartCoroutine(CommonAnimation::waitForAnimDur(foundAllAnimator));
            const Ref<SceneObject> effect = pickingRound.jackpotWinEffect;
            if (effect) {
                effect->setActive(true);
                Audio::play(jackpotWinSoundName);
            }
            co_yield StartCoroutine(game->addCredits(jackpotAmount));
            if (effect)
                effect->setActive(false);
        }
        // Input comes back only after the animations and the payout. The core's end check runs
        // after this coroutine and turns it off again if the round is over.
        game->inputEnabled = true;
        co_return;
    }
    // An entry outside the group that carries no credits shows and pays nothing here, and goes
    // straight on to the core's end check.
    if (credits > 0) {
        co_yield StartCoroutine(game->revealPickedCredits(pick, credits));
        co_yield StartCoroutine(game->addCredits(credits));
    }
    game->inputEnabled = true;
}

void FindJackpotWithCreditsAndBadEnd::revealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    // Reveals are separate from the entries that presses take. When they run out, the remaining
    // buttons are left as they are.
    const Shared<CorePickData> reveal = genericPickemGame->getNextReveal();
    if (!reveal)
        return;
    if (!findGroupId.empty() && findGroupId == groupOf(reveal))
        genericPickemGame->revealUnpickedSpecial1(pick, reveal->credits);
    else if (reveal->credits > 0)
        genericPickemGame->revealUnpickedCredits(pick, reveal->credits);
}

} // namespace casino
