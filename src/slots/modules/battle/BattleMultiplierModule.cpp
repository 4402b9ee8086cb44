/*
 * Runs the strike bar and jackpot label of a free-spin battle from the mutation that each stage
 * looks up. The jackpot is first shown before a stop, hits move the strike count and the label
 * once the reels rest, and a loss pays the jackpot out after the paylines. The strike count is
 * both the number of pips counted as lit and the index of the next one to light. The displayed
 * jackpot remembers what the label was last brought to, which can lag behind the value in the
 * mutation.
 */
#include "slots/modules/battle/BattleMultiplierModule.h"

#include "bonus/BonusBetMultiplier.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(BattleMultiplierModule, SlotModule);

void BattleBarPip::describe(Description<BattleBarPip>& type)
{
    type.field("turnOnAnimation", &BattleBarPip::turnOnAnimation)
        .field("turnOffAnimation", &BattleBarPip::turnOffAnimation);
}

void BattleMultiplierModule::describe(Description<BattleMultiplierModule>& type)
{
    using Module = BattleMultiplierModule;
    type.field("battleMutationKey", &Module::battleMutationKey)
        .field("battlePips", &Module::battlePips)
        .field("badBackgroundEffects", &Module::badBackgroundEffects)
        .field("goodBackgroundEffects", &Module::goodBackgroundEffects)
        .field("jackpotLabel", &Module::jackpotLabel)
        .field("jackpotAnimationController", &Module::jackpotAnimationController)
        .field("JACKPOT_DRAIN_TIME", &Module::JACKPOT_DRAIN_TIME)
        .field("POST_JACKPOT_DRAIN_TIME", &Module::POST_JACKPOT_DRAIN_TIME)
        .field("jackpotParticleTrail", &Module::jackpotParticleTrail);
}

void BattleMultiplierModule::onCreate()
{
    SlotModule::onCreate();
    // Read once at creation, so each jackpot of this module is scaled by the same multiplier.
    gameMultiplier = BonusBetMultiplier::current();
}

void BattleMultiplierModule::findBattleMutation()
{
    // Cleared first so that a spin without a battle does not keep the mutation of the one before.
    // The loop runs to the end, so the last match wins.
    battleMultiplierMutation = nullptr;
    if (!reelGame->mutationManager)
        return;
    for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
        if (mutation->type == battleMutationKey)
            battleMultiplierMutation = mutation.as<StandardMutation>();
    }
}

// Needs both the mutation and its battle data, which the callers make sure of beforehand. A
// current jackpot of 500 with a multiplier of 20 gives 10,000.
int64_t BattleMultiplierModule::jackpotValue() const
{
    return battleMultiplierMutation->freeSpinBattleMutliplierData->currentJackpot * gameMultiplier;
}

// More than a query: it refreshes the mutation that the callback then uses without a null check,
// so it has to run before it.
bool BattleMultiplierModule::needsToExecuteOnReelsStoppedCallback()
{
    findBattleMutation();
    return battleMultiplierMutation != nullptr;
}

bool BattleMultiplierModule::needsToExecuteAfterPaylines()
{
    findBattleMutation();
    return battleMultiplierMutation && battleMultiplierMutation->freeSpinBattleMutliplierData
        && battleMultiplierMutation->freeSpinBattleMutliplierData->battleResult == "loss";
}

// Only a rise is rolled; an equal or lower amount is set at once. The displayed jackpot is not
// updated here, so callers store the new amount themselves.
Routine BattleMultiplierModule::rollJackpotLabel(int64_t from, int64_t to, bool playSound, float seconds)
{
    if (jackpotLabel && to > from)
        co_yield StartCoroutine(SlotUtils::rollup(from, to, jackpotLabel, playSound, seconds, true, true));
    else if (jackpotLabel)
        jackpotLabel->setText(CreditsEconomy::convertCredits(to, true));
}

Routine BattleMultiplierModule::executePreReelsStopSpinning()
{
    findBattleMutation();
    // A spin without the battle's data has no jackpot to show yet; the next one that has it shows it.
    if (!battleMultiplierMutation || !battleMultiplierMutation->freeSpinBattleMutliplierData)
        co_return;
    const int64_t jackpot = jackpotValue();
    // The displayed amount starts at 0, so the first jackpot rolls up from there without sound.
    // Clearing the flag afterwards keeps this stage from running again.
    co_yield StartCoroutine(rollJackpotLabel(displayedJackpot, jackpot, false, 0));
    displayedJackpot = jackpot;
    setJackpot = false;
}

Routine BattleMultiplierModule::executeOnReelsStoppedCallback()
{
    if (!battleMultiplierMutation->freeSpinBattleMutliplierData)
        co_return;
    const std::string hit = battleMultiplierMutation->freeSpinBattleMutliplierData->hit;
    if (hit == "bad") {
        // Once all pips are lit a further bad hit changes nothing, which keeps the count within
        // the list.
        if (strikeCount >= battlePips.count())
            co_return;
        const BattleBarPip pip = battlePips[strikeCount];
        if (pip.turnOnAnimation.targetAnimator) {
            co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(badBackgroundEffects));
            co_yield StartCoroutine(AnimationListController::playAnimationInformation(pip.turnOnAnimation));
        }
        // Counted even if the pip has no animator and nothing was played, so the next bad hit
        // moves on to the following pip.
        ++strikeCount;
    } else if (hit == "good") {
        // A good hit with no pip lit puts none out, and leaves the label as it is.
        if (strikeCount == 0)
            co_return;
        // The count is one past the last lit pip, so it drops before it is used as an index: with
        // three lit, pip 2 goes out.
        --strikeCount;
        if (!battlePips.hasIndex(strikeCount) || !battlePips[strikeCount].turnOffAnimation.targetAnimator)
            co_return;
        co_yield StartCoroutine(
            AnimationListController::playAnimationInformation(battlePips[strikeCount].turnOffAnimation));
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(goodBackgroundEffects));
        const int64_t jackpot = jackpotValue();
        co_yield StartCoroutine(rollJackpotLabel(displayedJackpot, jackpot, true, JACKPOT_DRAIN_TIME));
        displayedJackpot = jackpot;
    }
}

Routine BattleMultiplierModule::executeAfterPaylinesCallback(bool)
{
    reelGame->endlessMode = false;
    reelGame->setNumberOfFreespinsRemaining(0);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // What is paid is the server's jackpot, which a good hit that put out no pip has raised past the label; the
    // label shows it before it drains, so that the drain ends on what the winnings gained.
    const int64_t jackpot = jackpotValue();
    // Without this animator the whole presentation is skipped, but the jackpot is still added to
    // the payout below.
    if (jackpotAnimationController.targetAnimator) {
        if (jackpotLabel && jackpot != displayedJackpot)
            jackpotLabel->setText(CreditsEconomy::convertCredits(jackpot, true));
        displayedJackpot = jackpot;
        co_yield StartCoroutine(AnimationListController::playAnimationInformation(jackpotAnimationController));
        const auto spinPanel = SpinPanel::instance();
        const Ref<Transform> winnings =
            spinPanel ? spinPanel->getWinningsObjectTransform(SpinPanel::Type::FREE_SPINS) : nullptr;
        if (jackpotParticleTrail && winnings)
            co_yield StartCoroutine(jackpotParticleTrail->animateParticleTrail(
                winnings->position(), jackpotParticleTrail->transform()->parent()));
        const auto bonusPanel = BonusSpinPanel::instance();
        if (bonusPanel && bonusPanel->winningsAmountLabel) {
            const int64_t payout = presenter->currentPayout;
            co_yield StartCoroutine(SlotUtils::rollup(payout, payout + displayedJackpot,
                makeShared<LabelWrapper>(bonusPanel->winningsAmountLabel),
                {this, &BattleMultiplierModule::drainJackpotValue}, true, JACKPOT_DRAIN_TIME, true, true));
        }
        co_yield RuxoWaitForSeconds(POST_JACKPOT_DRAIN_TIME);
    }
    // Added only after the rollup, because the drain reads the current payout as its starting
    // point; adding it earlier would leave the label too high by the jackpot.
    presenter->currentPayout += jackpot;
    reelGame->runningPayoutRollupValue = presenter->currentPayout;
}

// The label shows the jackpot less what the winnings have gained so far. With a payout of 1,000
// and a jackpot of 500, a step at 1,200 shows 300 and the last one, at 1,500, shows 0.
void BattleMultiplierModule::drainJackpotValue(int64_t value)
{
    if (jackpotLabel)
        jackpotLabel->setText(CreditsEconomy::convertCredits(
            displayedJackpot + BonusGamePresenter::instance()->currentPayout - value, true));
}

} // namespace casino
