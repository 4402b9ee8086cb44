/*
 * Plays a round in which the multiplier gathered so far is applied to each good pick's credits.
 * initRound sets the game's multiplier to 1, each good pick pays with the current value and then
 * adds its own, and revealRemainingPick shows what the unpicked items held. The multiplier lives
 * in the game object and not here, so the label and the payout read the same number.
 */
#include "bonus/picking/configurable/PickingRoundCreditsThenMultiplierThenTotal.h"

#include "bonus/outcomes/CorePickData.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(PickingRoundCreditsThenMultiplierThenTotal, PickingRoundGO);

void PickingRoundCreditsThenMultiplierThenTotal::showMultiplier() const
{
    const auto& labels = genericPickemGame->currentMultiplierLabels;
    // A stage may have no label, or an empty slot for one; the multiplier still counts and just
    // isn't shown.
    if (const int round = genericPickemGame->currentStage; labels.hasIndex(round) && labels[round])
        labels[round]->setText(Localize::text("{0}X", CommonText::formatNumber(genericPickemGame->currentMultiplier)));
}

void PickingRoundCreditsThenMultiplierThenTotal::initRound()
{
    // Starting at 1 makes the first good pick pay exactly its own credits.
    genericPickemGame->currentMultiplier = 1;
    showMultiplier();
}

Routine PickingRoundCreditsThenMultiplierThenTotal::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Ref<GenericPickemGameGO> game = genericPickemGame;
    const auto [pick, entry] = takePick(pickButton, true);
    if (!pick || !entry)
        co_return;
    const int64_t credits = entry->credits;
    // A multiplier below 1 is what marks a bad pick here; its credits may still be above zero.
    if (entry->multiplier < 1) {
        co_yield StartCoroutine(game->revealPickedBadEnd(pick, credits));
        // A bad pick's own credits are paid as they are.
        if (credits > 0)
            co_yield StartCoroutine(game->addCredits(credits));
        // Set before the leftovers are revealed, so the game already counts as ended while that
        // runs.
        game->hasGameEnded = true;
        co_yield StartCoroutine(game->revealRemainingPicks());
        game->inputEnabled = true;
        co_return;
    }
    co_yield StartCoroutine(game->revealPickedCredits(pick, credits));
    // With credits of 100 and a multiplier of 1 the pick pays 100. If its own multiplier is 2, the
    // next pick is played at 3, and 50 credits then pay 150.
    const int64_t total = credits * game->currentMultiplier;
    co_yield StartCoroutine(game->revealPickedMultiplier(pick, "{0}X", game->currentMultiplier, total));
    co_yield StartCoroutine(game->doSparkleTrail(pickButton, nullptr, false, -1, std::nullopt));
    co_yield StartCoroutine(game->waitAfterSparkleEffects());
    co_yield StartCoroutine(game->addCredits(total));
    game->stopRevealEffects();
    // Raised only after the total is paid, since a pick's own multiplier is meant for later picks.
    game->currentMultiplier += entry->multiplier;
    if (game->currentMultiplierLabels.hasIndex(game->currentStage)) {
        showMultiplier();
        game->playSceneSounds(PickemPlayType::OnIncrementMultiplier);
        co_yield StartCoroutine(game->playSceneAnimations(PickemPlayType::OnIncrementMultiplier, 0));
    }
    game->showPickemGlows(true);
    game->inputEnabled = true;
}

void PickingRoundCreditsThenMultiplierThenTotal::revealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    const Ref<GenericPickemGameGO> game = genericPickemGame;
    game->showPickemGlowShadow(pick, false);
    const Shared<CorePickData> reveal = game->getNextReveal();
    if (!reveal)
        return;
    // Tested before the credits, so a bad item with zero credits is shown as bad and not logged as
    // an error.
    if (reveal->pick == "BAD")
        game->revealUnpickedBadEnd(pick, reveal->credits);
    else if (reveal->credits <= 0)
        logError(formatText("Revealed pick {0} has {1} credits! Shouldn't it be BAD??", reveal->pick, reveal->credits));
    else
        game->revealUnpickedCredits(pick, reveal->credits);
}

} // namespace casino
