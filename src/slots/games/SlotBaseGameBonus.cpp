/*
 * Carries a spin from stopped reels through its wins or bonus and back to the base game. A bonus
 * is created before the stop goes on in ReelGame, and doReelsStopped() later decides between
 * showing wins, starting the next unpaid spin and entering the bonus. The bonus then begins
 * through a portal if the machine has banners, as a game of its own, or as credits paid on the
 * spot. createBonus() and goIntoBonus() apply the same tests to the same outcome, so what the
 * first declines to create the second pays or skips. Free spins played on the base reels are
 * summed up and paid at the end.
 */
#include "slots/games/SlotBaseGame.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/portals/PortalScript.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "dialogs/DialogBase.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

constexpr float PANEL_SWAP_DELAY = 0.5f;
constexpr float PANEL_SWAP_TIME = 0.5f;

/// Such a bonus is paid without a game of its own.
bool isPlainCredits(const SlotOutcome& bonus)
{
    // A credit bonus of zero is left out here and judged by isCreditsWithNothingToPlay().
    return bonus.isCredit && bonus.winAmount != 0;
}

// The first flag that holds decides, so the order is part of the rule: an outcome marked both
// portal and credit is a "portal", and one with no flag set is a "scatter".
std::string bonusTypeOf(const SlotOutcome& bonus)
{
    if (bonus.isPortal)
        return "portal";
    if (bonus.isChallenge)
        return "challenge";
    if (bonus.isGifting)
        return "gifting";
    return bonus.isCredit ? "credit" : "scatter";
}

/// A credit bonus that pays nothing is played as a game of its own on a machine that has one; elsewhere it holds
/// nothing to play.
bool isCreditsWithNothingToPlay(const SlotOutcome& bonus, const std::string& gameKey)
{
    // The type is checked as well as the flag, because an outcome marked credit may also be a
    // portal, a challenge or free spins, which do have something to play. A game without resource
    // data counts as having no credit game.
    if (!bonus.isCredit || bonus.winAmount != 0 || bonusTypeOf(bonus) != "credit")
        return false;
    const Shared<SlotResourceData> resources = SlotResourceMap::getData(gameKey);
    return !resources || resources->creditBonusTemplatePath.empty();
}

const char* textOf(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void SlotBaseGame::reelsStoppedCallback()
{
    leaveReelsStoppedBreadcrumb();
    if (shouldPlayAndStopMusicOnEachSpin)
        Audio::switchMusicKeyImmediate("", 0);

    // The test below reads the layered list, so it has to be filled first. A spin that is no bonus
    // itself still takes the bonus path if one of its layers is; free spins played on these reels
    // do not, as they need no separate game.
    findLayeredBonusOutcomes();
    if ((!outcome->isBonus() && layeredBonusOutcomes.empty()) || isBasegameFreespinsOutcome())
        ReelGame::reelsStoppedCallback();
    else
        StartCoroutine(prepareBonusThenStop());
}

void SlotBaseGame::onReelsAtRest()
{
    // The panel shows its stop button until the spin's wins are told, but once the reels rest it has nothing to stop,
    // unless respins turn them again, autospins go on or a bonus won brings spins of its own.
    const bool isStopNeeded = hasReevaluationSpinsRemaining() || autoSpins() > 0 || hasFreespinGameStarted
        || isBasegameFreespinsOutcome() || (outcome && outcome->isBonus());
    if (const auto panel = SpinPanel::instance(); panel && !isStopNeeded)
        panel->disarmStop();
}

void SlotBaseGame::leaveReelsStoppedBreadcrumb() const
{
    std::string stops;
    for (const int stop : outcome->getReelStops())
        stops += std::to_string(stop) + " ";
    // The game key is asked for only when there is a game state; otherwise "ERR" stands in its
    // place.
    Crittercism::LeaveBreadcrumb(
        formatText("{0}: SlotBaseGame - Inside reelsStoppedCallback. _outcome.isBonus value is: {1} -- reelStops: {2}",
            GameState::game() ? currentGameKey() : "ERR", textOf(outcome->isBonus()), stops));
    if (!GameState::game())
        logError("Inside reelsStoppedCallback, but no game state is defined.");
}

// Runs when the reels stop and again in doReelsStopped(). Clearing first keeps the second run from
// listing the same bonuses twice.
void SlotBaseGame::findLayeredBonusOutcomes()
{
    layeredBonusOutcomes.clear();
    for (const Shared<SlotOutcome>& layerOutcome : outcome->getReevaluationSubOutcomesByLayer()) {
        if (layerOutcome->isBonus())
            layeredBonusOutcomes.push_back(layerOutcome);
    }
}

bool SlotBaseGame::isBasegameFreespinsOutcome() const
{
    return playFreespinsInBasegame && outcome && outcome->isGifting;
}

bool SlotBaseGame::doesModuleCreateBonusGame() const
{
    return !modulesThat(&SlotModule::needsToLetModuleCreateBonusGame).all().empty();
}

// The stop goes on only after the bonus has been created, or left to a module or a multi-game that
// creates its own. The modules' hooks run one after another, and are passed over on a machine with
// banners.
Routine SlotBaseGame::prepareBonusThenStop()
{
    const bool isCreatedElsewhere = doesModuleCreateBonusGame() || isMultiGame();
    if (banners.empty()) {
        for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPreBonusGameCreated))
            co_yield StartCoroutine(module->executeOnPreBonusGameCreated());
    }
    if (!isCreatedElsewhere)
        createBonus();
    // The base class is named outright because a plain call would come back to this class's
    // override and begin the preparation again.
    ReelGame::reelsStoppedCallback();
}

// Works in three steps: the wins are overlaid or the modules waited for, then unpaid spins get
// their turn, and only when none are left is the bonus considered. In each branch something must
// carry the game on, either the display of the wins or a call made here, or it would stand still.
Routine SlotBaseGame::doReelsStopped()
{
    findLayeredBonusOutcomes();
    const bool hasWinsToShow = !skipPaylines
        && (!getCurrentOutcome()->getSubOutcomes().empty() || !outcome->getReevaluationSubOutcomesByLayer().empty());
    if (hasWinsToShow)
        co_yield RoutineRunner::instance()->StartCoroutine(doOverlay());
    else
        co_yield StartCoroutine(waitForModulesAfterPaylines(false));

    // Respins and free spins still owed come before a won bonus. With wins to show, the display is
    // told that another spin is due; without them the next step is started here, respins ahead of
    // free spins.
    if (hasUnpaidSpins()) {
        if (hasWinsToShow)
            showNonBonusOutcomes();
        else if (hasReevaluationSpinsRemaining())
            StartCoroutine(continueWhenReady());
        else if (playFreespinsInBasegame && hasFreespinGameStarted)
            startNextFreespin();
        co_return;
    }

    setStickyOverlaysVisible(false);
    // While a respin is current this branch is taken even if the spin's own outcome is a bonus.
    if (!outcome->isBonus() || _currentReevaluationSpin) {
        if (hasWinsToShow)
            showNonBonusOutcomes();
        else if (!isBigWinAnimating())
            StartCoroutine(continueWhenReady());
    } else if (isBasegameFreespinsOutcome()) {
        showNonBonusOutcomes();
        // Without sub-outcomes there may be no display to carry the free spins on, so they are
        // continued from here.
        if (hasFreespinGameStarted && !outcome->hasSubOutcomes())
            StartCoroutine(continueWhenReady());
    } else {
        co_yield StartCoroutine(enterWonBonus());
    }
}

// Plays the bonus effects unless they have been played already, then starts the bonus. A module
// that creates the bonus also starts it, except on a machine with banners, where the portal does.
Routine SlotBaseGame::enterWonBonus()
{
    const bool doesModuleStartBonus = doesModuleCreateBonusGame() && banners.empty();
    if (!isBonusOutcomePlayed)
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
    // Free spins may let their bonus symbols play once more before they begin.
    if (outcome->isGifting) {
        for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPlayBonusSymbolsAnimation))
            co_yield StartCoroutine(module->executeOnPlayBonusSymbolsAnimation());
    }
    doSpecialOnBonusGameStart();
    // Lowered for the next bonus, whose effects would otherwise be skipped.
    isBonusOutcomePlayed = false;
    if (!doesModuleStartBonus)
        startBonus();
}

Routine SlotBaseGame::doPlayBonusAcquiredEffects()
{
    // Just the first module that asks takes over the effects; further ones are not called.
    const Ref<SlotModule> module = modulesThat(&SlotModule::needsToExecutePlayBonusAcquiredEffectsOverride).first();
    co_yield StartCoroutine(module ? module->executePlayBonusAcquiredEffectsOverride() : playBonusAcquiredEffects());
}

Routine SlotBaseGame::playBonusAcquiredEffects()
{
    co_yield StartCoroutine(engine->playBonusAcquiredEffects());
    isBonusOutcomePlayed = true;
}

void SlotBaseGame::reevaluationReelStoppedCallback()
{
    StartCoroutine(reevaluationReelStoppedCoroutine());
}

Routine SlotBaseGame::reevaluationReelStoppedCoroutine()
{
    // The copy keeps working on the same respin across the wait, even if the member changes
    // meanwhile. Sticky symbols are dealt with first, so that the names and the check against the
    // respin's matrix see the symbols as they finally stand.
    if (const Shared<SlotOutcome> respin = _currentReevaluationSpin) {
        co_yield StartCoroutine(handleReevaluationStickySymbols(respin));
        for (const Shared<SlotSymbol>& symbol : engine->getAllVisibleSymbols())
            symbol->debugName = symbol->serverName();
        engine->validateVisibleSymbolsAgainstData(respin->getReevaluatedSymbolMatrix());
    }
    StartCoroutine(handleReevaluationReelStop());
}

// createBonus() and later goIntoBonus() both ask for the outcome. The first call marks it as
// handed out, and a repeat call gets it again as long as there are no layered bonuses. Callers
// must be ready for null.
Shared<SlotOutcome> SlotBaseGame::getBonusOutcome(bool shouldRemoveLayeredOutcome)
{
    const Shared<SlotOutcome> played = getCurrentOutcome();
    if (!played->isBonus() || (isBaseBonusOutcomeProcessed && !layeredBonusOutcomes.empty())) {
        logError(formatText("Bonus game processing is broken --- isBonus: {0} --- outcomeProcessed: {1}",
            textOf(played->isBonus()), textOf(isBaseBonusOutcomeProcessed)));
        return nullptr;
    }
    isBaseBonusOutcomeProcessed = true;
    return played;
}

void SlotBaseGame::createBonus()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The manager is given the multiplier and the base game even when no game is created below,
    // since a bonus paid on the spot passes through the manager too.
    manager->currentMultiplier = relativeMultiplier();
    BonusGameManager::currentBaseGame = instance();

    const Shared<SlotOutcome> bonus = getBonusOutcome(false);
    // Null is tested first because the other two tests dereference the bonus. Returning here
    // leaves the payment to goIntoBonus().
    if (!bonus || isPlainCredits(*bonus) || isCreditsWithNothingToPlay(*bonus, currentGameKey()))
        return;
    // A presenter that is still up has its portal ended before the next game is created.
    if (BonusGamePresenter::instance())
        BonusGamePresenter::instance()->endPortalGame();
    if (bonus->isPortal)
        Audio::play(Audio::soundMap("bonus_symbol_vo_sweetener3"));
    if (bonus->isBonus())
        manager->create(bonusTypeOf(*bonus));
}

void SlotBaseGame::startBonus()
{
    setMessageText(Localize::text("bonus!"));
    if (banners.empty()) {
        goIntoBonus();
        return;
    }
    // The portal lays its banners over the reels, so their animations are stopped first.
    engine->stopAllAnimations();
    portal = sceneObject()->componentOrAdd<PortalScript>();
    portal->beginPortal(bannerRoots, banners, bannerTextOverlay, outcome, relativeMultiplier());
}

void SlotBaseGame::goIntoBonus()
{
    const Shared<SlotOutcome> bonus = getBonusOutcome(true);
    if (!bonus)
        return;
    // Without a game to play a prize of nothing, it is paid as a plain prize would be: the spin's other wins show.
    const bool isNothingToPlay = isCreditsWithNothingToPlay(*bonus, currentGameKey());
    if (isNothingToPlay) {
        // createBonus() makes no game for such a prize, so the name can be empty and the log then
        // says "credit".
        const std::string& name = BonusGameManager::instance()->bonusGameName;
        BonusGameManager::logNothingToPlay(name.empty() ? "credit" : name, currentGameKey());
    }
    if (!isPlainCredits(*bonus) && !isNothingToPlay) {
        BonusGameManager::instance()->show(bonus->isPortal ? bonus : nullptr);
    } else if (BonusGamePresenter::instance()) {
        BonusGamePresenter::instance()->gameEnded();
    } else {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        // A prize of 200 at a relative multiplier of 3 pays 600, and a prize of nothing pays 0. If
        // a multi-game's next game then pays 300, the final payout reads 300 while the gathered
        // sum has grown by 900.
        manager->finalPayout = bonus->winAmount * relativeMultiplier();
        // A multi-game spin can bring a plain-credit bonus in each of its games, and each one's payout stands in
        // the final payout only until the next: the win display pays what they gathered together.
        if (isMultiGame())
            manager->multiBonusGamePayout += manager->finalPayout;
        doSpecialOnBonusGameEnd();
        doShowNonBonusOutcomes();
    }
}

// For a bonus paid on the spot this runs before the wins are shown, so the bonus symbols have
// stopped moving by the time the paylines appear.
void SlotBaseGame::doSpecialOnBonusGameEnd()
{
    playBgMusic();
    for (const Shared<SlotSymbol>& symbol : engine->getAllVisibleSymbols())
        symbol->haltAnimation(true);
}

void SlotBaseGame::onBonusGameEnded()
{
    StartCoroutine(onBonusGameEndedCorroutine());
}

Routine SlotBaseGame::onBonusGameEndedCorroutine()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnBonusGameEnded))
        co_yield StartCoroutine(module->executeOnBonusGameEnded());
}

// These hooks are plain calls, not routines, so they have finished before the display begins.
void SlotBaseGame::doShowNonBonusOutcomes()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecutePreShowNonBonusOutcomes))
        module->executePreShowNonBonusOutcomes();
    showNonBonusOutcomes();
}

void SlotBaseGame::showNonBonusOutcomes()
{
    setStickyOverlaysVisible(false);
    const bool isRespin = static_cast<bool>(_currentReevaluationSpin);
    const Shared<SlotOutcome> played = getCurrentOutcome();
    // With nothing to display, no rollup would follow to close the spin, so it is closed here.
    // Layers count only outside a respin.
    if (played->getSubOutcomes().empty() && (isRespin || played->getReevaluationSubOutcomesByLayer().empty())) {
        endSpinAndEnableButtons();
        return;
    }
    // Free spins are left out of account during a respin: on the last respin with three free spins
    // left and no autospins, this is false.
    const bool isAnotherSpinDue =
        hasAutoSpinsRemaining() || hasReevaluationSpinsRemaining() || (!isRespin && hasFreespinsSpinsRemaining());
    outcomeDisplayController->displayOutcome(played, isAnotherSpinDue);
}

Routine SlotBaseGame::continueToBasegameFreespins()
{
    co_yield StartCoroutine(ReelGame::continueToBasegameFreespins());
    co_yield RuxoWaitForSeconds(PANEL_SWAP_DELAY);
    co_yield StartCoroutine(SpinPanel::instance()->swapSpinPanels(
        SpinPanel::Type::FREE_SPINS, SpinPanel::SpinPanelSlideOutDirEnum::Left, PANEL_SWAP_TIME, false));
    playBgMusic();
}

void SlotBaseGame::showFreespinsEndDialog()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    manager->currentGameType = "gifting";
    manager->currentGameKey = currentGameKey();
    // The total is only parked in the manager for the summary to use; it is paid when the dialog
    // closes, so it must not be changed in between.
    manager->finalPayout = runningPayoutRollupValue;
    const DialogBase::AnswerDelegate closed = [game = Ref<SlotBaseGame>(this)](Shared<Dict>) {
        if (game)
            game->basegameFreespinsSummaryClosed();
    };
    BonusSummary::showDialog(Dict::create(D::CALLBACK, closed));
}

// Pays the free spins and puts back what they replaced: the panel, the reels and the paytable.
void SlotBaseGame::basegameFreespinsSummaryClosed()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    hasFreespinGameStarted = false;
    isFirstSpin = true;
    // Taking the payout and zeroing it in one step keeps it from being paid again. The winnings
    // display below uses the local copy because the manager's value is gone.
    const int64_t payout = std::exchange(manager->finalPayout, 0);
    SlotsPlayer::instance()->credits->add(payout, "bonus game payout", false);
    // The free-spins panel slid the base game's own away, and nothing else brings it back.
    SpinPanel::instance()->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
    SpinPanel::instance()->showPanel(SpinPanel::Type::NORMAL);
    setWinningsDisplay(payout);

    clearOutcome();
    lastPayoutRollupValue = runningPayoutRollupValue = 0;
    // The base paytable goes back to both the engine and the display, which have to agree on what
    // a win is worth. The manager hears that the bonus has ended only after that, when the base
    // reels are in place again.
    engine->setFreespinsPaytableKey(slotGameData->basePayTable);
    engine->switchToBaseGame();
    outcomeDisplayController->payTable = PayTable::find(slotGameData->basePayTable);
    manager->bonusGameEnded();
    playBgMusic();
}

} // namespace casino
