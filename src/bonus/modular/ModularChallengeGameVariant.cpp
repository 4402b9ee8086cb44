/*
 * Runs the phases of a round that all kinds of variant share: init stores the outcome and the
 * parent game, roundStart shows the object and its labels, and roundEnd hands control back through
 * the parent's advanceRound. In each phase the modules cached from the scene object are asked in
 * turn whether they take part, and a coroutine phase waits for one before it starts the next. The
 * running win lives in the presenter's currentPayout and the multiplier in the parent game, so the
 * labels are copies that have to be refreshed after a change. init must come before the other
 * phases, because they read the outcome, the parent and the module list that it sets.
 */
#include "bonus/modular/ModularChallengeGameVariant.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ChallengeGameModule.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ModularChallengeGameVariant, RuxoCoroutineBehaviour);

void ModularChallengeGameVariant::describe(Description<ModularChallengeGameVariant>& type)
{
    using V = ModularChallengeGameVariant;
    type.field("variantGameName", &V::variantGameName)
        .field("variantNameIsWheelPickBonusGame", &V::variantNameIsWheelPickBonusGame)
        .field("roundIndex", &V::roundIndex)
        .field("resetOutcomeIndex", &V::resetOutcomeIndex)
        .field("useMultipliedCreditValues", &V::useMultipliedCreditValues)
        .field("DELAY_BEFORE_ADVANCE_ROUND", &V::DELAY_BEFORE_ADVANCE_ROUND)
        .field("multiplierLabel", &V::multiplierLabel)
        .field("winLabel", &V::winLabel)
        .field("isRollingUpToReelGameSpinPanel", &V::isRollingUpToReelGameSpinPanel)
        .field("specificRollupTimeForSpinPanelRollup", &V::specificRollupTimeForSpinPanelRollup)
        .field("isAllowingContinueWhenReadyForSpinPanelRollup", &V::isAllowingContinueWhenReadyForSpinPanelRollup)
        .field("isUpdatingLabelsBeforeModulesOnRoundStart", &V::isUpdatingLabelsBeforeModulesOnRoundStart)
        .field("jackpotLabel", &V::jackpotLabel)
        .field("messagingLabel", &V::messagingLabel)
        .field("ROLLUP_SOUND_LOOP_OVERRIDE", &V::ROLLUP_SOUND_LOOP_OVERRIDE)
        .field("ROLLUP_SOUND_END_OVERRIDE", &V::ROLLUP_SOUND_END_OVERRIDE);
}

// A null outcome leaves the fields as they were and calls no module, so didInit isn't set by that
// call. Otherwise the fields are stored first because updateLabels reads all three of them, and
// the highest credit value is worked out before the modules run so that executeOnRoundInit can use
// it.
void ModularChallengeGameVariant::init(
    Shared<ModularChallengeGameOutcome> outcome, int roundIndex, Ref<ModularChallengeGame> gameParent)
{
    if (!outcome) {
        logError("No outcome provided for round: " + getVariantGameName() + " - aborting!");
        return;
    }
    this->gameParent = std::move(gameParent);
    this->roundIndex = roundIndex;
    this->outcome = std::move(outcome);
    updateLabels(true);
    cacheAttachedModules();
    const Shared<ModularChallengeGameOutcomeRound> round = getCurrentRoundOutcome();
    highestCreditRevealAmount = round ? static_cast<float>(round->getHighestPossibleCreditValue()) : 0;
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        if (cachedAttachedModules[i]->needsToExecuteOnRoundInit())
            cachedAttachedModules[i]->executeOnRoundInit(this);
    }
    didInit = true;
}

void ModularChallengeGameVariant::cacheAttachedModules()
{
    cachedAttachedModules = sceneObject()->components<ChallengeGameModule>();
}

Shared<ModularChallengeGameOutcomeRound> ModularChallengeGameVariant::getCurrentRoundOutcome() const
{
    // Follows the position held by the outcome, not this variant's roundIndex; the two can differ,
    // for one when resetOutcomeIndex is set.
    return outcome->getRound(outcome->outcomeIndex);
}

std::string ModularChallengeGameVariant::getVariantGameName() const
{
    // With no current game there is no key to fill in, so the name comes back with its
    // placeholder.
    return GameState::game() ? formatText(variantGameName, GameState::gameKey()) : variantGameName;
}

void ModularChallengeGameVariant::forceUpdate(const Ref<LabelWrapperComponent>& label)
{
    if (label->sdfTextLabel())
        label->forceUpdate();
}

void ModularChallengeGameVariant::updateLabels(bool isInit)
{
    if (jackpotLabel) {
        refreshJackpotLabel(isInit);
        forceUpdate(jackpotLabel);
    }
    if (multiplierLabel) {
        refreshMultiplierLabel();
        forceUpdate(multiplierLabel);
    }
}

void ModularChallengeGameVariant::refreshJackpotLabel(bool isInit)
{
    int index = outcome->outcomeIndex;
    // At init the outcome's own index need not point at this variant's round yet, so the index
    // comes from the variant. With roundIndex 2 it reads round 2, or round 0 when
    // resetOutcomeIndex is set. If the outcome has just 2 rounds, round 2 doesn't exist and the
    // label keeps its text.
    if (isInit) {
        index = resetOutcomeIndex ? 0 : roundIndex;
        if (!resetOutcomeIndex && roundIndex >= outcome->roundCount())
            return;
    }
    const Shared<ModularChallengeGameOutcomeRound> round = outcome->getRound(index);
    if (!round)
        return;
    // The label never shows less than the jackpot's base value: a best pick of 500 against a base
    // of 2000 gives 2000, which paidFor then turns into the amount that is paid.
    const int64_t value = std::max(round->getHighestPossibleCreditValue(), outcome->jackpotBaseValue());
    jackpotLabel->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(value), true));
    forceUpdate(jackpotLabel);
}

// Needs multiplierLabel to be set; the callers here check that first, as they do for
// refreshJackpotLabel.
void ModularChallengeGameVariant::refreshMultiplierLabel()
{
    multiplierLabel->setText(Localize::text("{0}X", gameParent->currentMultiplier));
}

void ModularChallengeGameVariant::updateLabelsOnRoundStart()
{
    if (winLabel)
        winLabel->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout)));
    if (multiplierLabel)
        refreshMultiplierLabel();
    if (jackpotLabel)
        refreshJackpotLabel(false);
}

// The object is activated before a module runs. isUpdatingLabelsBeforeModulesOnRoundStart decides
// whether the labels are filled before the modules, which then start from current texts, or after
// them, which keeps the old texts up while they play. Each module shows its wings and then does
// its round start before the next module gets its turn.
Routine ModularChallengeGameVariant::roundStart()
{
    sceneObject()->setActive(true);
    if (isUpdatingLabelsBeforeModulesOnRoundStart)
        updateLabelsOnRoundStart();
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const Ref<ChallengeGameModule> module = cachedAttachedModules[i];
        if (module->needsToExecuteOnShowCustomWings())
            co_yield StartCoroutine(module->executeOnShowCustomWings());
        if (module->needsToExecuteOnRoundStart())
            co_yield StartCoroutine(module->executeOnRoundStart());
    }
    if (!isUpdatingLabelsBeforeModulesOnRoundStart)
        updateLabelsOnRoundStart();
}

// Plays the wings alone, without the rest of roundStart, for a caller that needs them at another
// moment.
Routine ModularChallengeGameVariant::showCustomWings()
{
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        if (cachedAttachedModules[i]->needsToExecuteOnShowCustomWings())
            co_yield StartCoroutine(cachedAttachedModules[i]->executeOnShowCustomWings());
    }
}

Routine ModularChallengeGameVariant::roundEnd()
{
    co_yield RuxoWaitForSeconds(DELAY_BEFORE_ADVANCE_ROUND);
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const Ref<ChallengeGameModule> module = cachedAttachedModules[i];
        if (module->needsToExecuteOnRoundEnd(gameParent->willAdvanceRoundEndGame()))
            co_yield StartCoroutine(module->executeOnRoundEnd(gameParent->willAdvanceRoundEndGame()));
    }
    // When the game is about to end, the object stays visible, as no next round takes its place.
    // Otherwise it is hidden before advanceRound moves the game on. No yield lies between the two
    // calls, so they happen in the same step.
    if (!gameParent->willAdvanceRoundEndGame())
        sceneObject()->setActive(false);
    gameParent->advanceRound();
}

// The two rollups are independent: with both set up, the spin panel starts after the label has
// finished, and with neither the coroutine ends at once.
Routine ModularChallengeGameVariant::animateScore(int64_t startScore, int64_t endScore)
{
    if (winLabel) {
        // The round counts what the presenter multiplies as the bonus ends; its win is written as what is paid.
        co_yield StartCoroutine(
            SlotUtils::rollup(BonusGamePresenter::paidFor(startScore), BonusGamePresenter::paidFor(endScore), winLabel,
                true, 0, true, true, Audio::tryConvertSoundKeyToMappedValue(ROLLUP_SOUND_LOOP_OVERRIDE),
                Audio::tryConvertSoundKeyToMappedValue(ROLLUP_SOUND_END_OVERRIDE), true));
        co_yield nullptr;
    }
    // The spin panel is given the scores as counted, without the paidFor conversion used for the
    // label above. onEndRollup is waited for too, so the caller resumes after the panel has closed
    // its rollup.
    if (isRollingUpToReelGameSpinPanel) {
        const Ref<ReelGame> reelGame = ReelGame::activeGame();
        co_yield StartCoroutine(
            SlotUtils::rollup(startScore, endScore, RollupDelegate{reelGame, &ReelGame::onPayoutRollup}, true,
                specificRollupTimeForSpinPanelRollup, true, false, {}, {}, true));
        co_yield StartCoroutine(reelGame->onEndRollup(isAllowingContinueWhenReadyForSpinPanelRollup));
    }
}

// Changes the payout without touching winLabel. With currentPayout at 300, adding 200 makes it
// 500, and the label follows when the caller runs animateScore(300, 500) or at the next
// updateLabelsOnRoundStart.
void ModularChallengeGameVariant::addCredits(int64_t credits)
{
    BonusGamePresenter::instance()->currentPayout += credits;
}

// Adds to the multiplier instead of replacing it: 2 picked on top of 3 makes 5. The parent game
// holds the sum, so it carries over from one variant to the next.
void ModularChallengeGameVariant::addToCurrentMultiplier(int pickedMultiplier)
{
    gameParent->currentMultiplier += pickedMultiplier;
    updateLabels(false);
}

} // namespace casino
