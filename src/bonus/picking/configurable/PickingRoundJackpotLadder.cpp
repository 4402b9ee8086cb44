/*
 * Plays a ladder of jackpots whose amounts come from the outcome itself. initRound collects the
 * distinct credit amounts, sorts them and shows them on the labels. Each pick then works on the
 * rungs from jackpotIndex upwards: a multiplier doubles them, credits win the lowest one and move
 * the index on. Rungs below jackpotIndex are already won and stay as they are.
 */
#include "bonus/picking/configurable/PickingRoundJackpotLadder.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PickingRoundJackpotLadder, PickingRoundGO);

void PickingRoundJackpotLadder::describe(Description<PickingRoundJackpotLadder>& type)
{
    using L = PickingRoundJackpotLadder;
    type.field("ladderJackpotLabels", &L::ladderJackpotLabels)
        .field("WAIT_BETWEEN_MULTIPLY_CREDITS", &L::WAIT_BETWEEN_MULTIPLY_CREDITS)
        .field("multiplierRevealEffect", &L::multiplierRevealEffect);
}

void PickingRoundJackpotLadder::showRung(int rung) const
{
    // The list holds the amounts before paidFor and convertCredits, which are applied to the text
    // only; addCredits is given the amount from the list.
    if (ladderJackpotLabels.hasIndex(rung) && ladderJackpotLabels[rung] && ladderJackpotCredits.hasIndex(rung))
        ladderJackpotLabels[rung]->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(ladderJackpotCredits[rung]), true));
}

Ref<SceneObject> PickingRoundJackpotLadder::rungObject(int rung) const
{
    // Null when the rung has no label, so callers may pass on a trail end that is missing.
    return ladderJackpotLabels.hasIndex(rung) && ladderJackpotLabels[rung] ? ladderJackpotLabels[rung]->sceneObject()
                                                                           : nullptr;
}

void PickingRoundJackpotLadder::initRound()
{
    if (const Shared<PickemOutcome>& outcome = genericPickemGame->pickemOutcome) {
        const auto take = [this](const auto& picks) {
            if (!picks)
                return;
            for (const Shared<PickemPick>& pick : *picks) {
                // Equal amounts share one rung. Entries of 500, 100 and 500 with a reveal of 1000
                // give the three rungs 100, 500 and 1000 once sorted.
                if (pick->credits > 0 && !ladderJackpotCredits.contains(pick->credits))
                    ladderJackpotCredits.push_back(pick->credits);
            }
        };
        take(outcome->entries);
        take(outcome->reveals);
    }
    if (ladderJackpotCredits.count() != ladderJackpotLabels.count())
        logError("The number of jackpot labels does NOT match the number of jackpots!");
    // Sorting has to come before the labels are filled, because a rung's index is its place in
    // both lists.
    std::ranges::sort(ladderJackpotCredits);
    // On a mismatch the shorter list decides: four amounts and three labels make three rungs, and
    // the highest amount is left out.
    numJackpots = std::min(ladderJackpotCredits.count(), ladderJackpotLabels.count());
    for (int rung = 0; rung < numJackpots; ++rung)
        showRung(rung);
    jackpotIndex = 0;
}

Routine PickingRoundJackpotLadder::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Ref<GenericPickemGameGO> game = genericPickemGame;
    game->playPickemPickedSound();
    const auto [pick, entry] = takePick(pickButton, false);
    if (!pick || !entry)
        co_return;
    using PlayType = PickemPlayType;
    // Tested before the credits, so a multiplier pick that carries no credits isn't taken for a
    // bad one.
    if (entry->multiplier > 0) {
        co_yield StartCoroutine(game->revealPickedMultiplier(pick, "", 0, 0));
        // Rungs of 100, 200 and 500 with jackpotIndex 1 become 100, 400 and 1000. With every rung
        // won the loop does nothing and input simply comes back on.
        for (int rung = jackpotIndex; rung < numJackpots; ++rung) {
            co_yield RuxoWaitForSeconds(WAIT_BETWEEN_MULTIPLY_CREDITS);
            co_yield StartCoroutine(
                game->doSparkleTrail(pick->extraGo, rungObject(rung), false, -1, multiplierRevealEffect));
            co_yield StartCoroutine(game->waitAfterSparkleEffects());
            // The factor is fixed at 2, whatever the entry's multiplier says. The amount changes
            // after the trail's wait, so the label changes as the effect reaches it.
            ladderJackpotCredits[rung] *= 2;
            showRung(rung);
        }
        game->inputEnabled = true;
        co_return;
    }
    if (entry->credits <= 0) {
        co_yield StartCoroutine(game->revealPickedBadEnd(pick, 0));
        // jackpotIndex equals the number of rungs won so far, which lets the animation depend on
        // how far the player came.
        co_yield StartCoroutine(game->playSceneAnimations(PlayType::PostBadReveal, jackpotIndex));
        co_return;
    }
    if (jackpotIndex >= numJackpots) {
        // Every rung is won already, so the pick pays what it holds itself.
        logError("The jackpot ladder has no rung left for a credits pick.");
        co_yield StartCoroutine(game->revealPickedCredits(pick, entry->credits));
        co_yield StartCoroutine(game->addCredits(entry->credits));
        game->inputEnabled = true;
        co_return;
    }
    const int rung = jackpotIndex;
    // The rung's amount is paid, doublings included, and not the entry's own credits. The entry
    // only says that this is a credits pick.
    const int64_t amount = ladderJackpotCredits[rung];
    co_yield StartCoroutine(game->revealPickedCredits(pick, amount));
    co_yield StartCoroutine(game->playSceneAnimations(PlayType::PreCreditsReveal, rung));
    co_yield StartCoroutine(game->playSceneAnimations(PlayType::Jackpot, rung));
    const auto& wins = game->currentWinAmountTextWrappers;
    // A stage without a win label gives the trail a null target.
    const Ref<LabelWrapperComponent> win = wins.hasIndex(game->currentStage) ? wins[game->currentStage] : nullptr;
    co_yield StartCoroutine(
        game->doSparkleTrail(rungObject(rung), win ? win->sceneObject() : nullptr, false, -1, std::nullopt));
    co_yield StartCoroutine(game->waitAfterSparkleEffects());
    co_yield StartCoroutine(game->addCredits(amount));
    co_yield StartCoroutine(game->playSceneAnimations(PlayType::PostCreditsReveal, rung));
    co_yield StartCoroutine(game->playSceneAnimations(PlayType::PostJackpotReveal, rung));
    // Moved on last, after the animations that belong to the rung just won.
    ++jackpotIndex;
    game->inputEnabled = true;
}

void PickingRoundJackpotLadder::revealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    const Shared<CorePickData> reveal = genericPickemGame->getNextReveal();
    if (!reveal)
        return;
    // Tests run in the same order as for a picked item: multiplier, bad, credits. Zero is passed
    // as the credits, since an item's own amount isn't what a rung would have paid.
    if (reveal->multiplier >= 1)
        genericPickemGame->revealUnpickedMultiplier(pick, "", 0);
    else if (reveal->credits <= 0)
        genericPickemGame->revealUnpickedBadEnd(pick, 0);
    else
        genericPickemGame->revealUnpickedCredits(pick, 0);
}

} // namespace casino
