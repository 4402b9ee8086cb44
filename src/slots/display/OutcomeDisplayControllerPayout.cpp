/*
 * Adds up what a spin pays, credits it to the player and counts it up on screen.
 * calculateBasePayout() sums the wins, the carried-over payout and the mutation credits into
 * _basePayout, and has to run before startPayoutRollup(), which adds the bonus and progressive
 * payouts to that sum. startPayoutRollup() then credits what this step of the spin adds, runs the
 * counting, and ends in finalizeRollup(), which frees the reels. The routines share
 * rollupsRunning: an entry goes in when a rollup starts, and the list is emptied when the spin's
 * rollups are finalised. Games that pay in several steps keep their running total in
 * payoutCarriedOver, which both the sum and the start of the count are taken from.
 */
#include "slots/display/OutcomeDisplayController.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "services/GameCenterManager.h"
#include "services/notifications/NotificationAction.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ProgressivePools.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"

#include <algorithm>
#include <utility>

namespace casino {

namespace {

constexpr int HITS_FOR_FIRST_POOL = 5;
constexpr int64_t BETS_FOR_JACKPOT_ACHIEVEMENT = 20;
constexpr int64_t BETS_FOR_BIG_WIN_ACHIEVEMENT = 10;
constexpr double ACHIEVEMENT_COMPLETE = 100;
constexpr float PLOP_SECONDS_PER_CLUSTER = 2.3f;
constexpr float TUMBLE_SECONDS = 0.5f;
constexpr float TUMBLE_BIG_WIN_SECONDS = 1;
constexpr float RETRIGGERS_PER_SECOND = 5;

} // namespace

// The outcome's own keys come before the defaults of the engine, and its new pay table before its
// old one. The result can be null, so hasLineWinOfLength() and payoutOf() test it before they look
// anything up.
Shared<PayTable> OutcomeDisplayController::getPayTableForOutcome(const Shared<SlotOutcome>& outcome) const
{
    std::string key = outcome->getNewPayTable();
    if (key.empty())
        key = outcome->getPayTable();
    if (key.empty())
        key = slotEngine->isFreeSpins ? slotEngine->freeSpinsPaytableKey : slotEngine->gameData->basePayTable;
    return PayTable::find(key);
}

bool OutcomeDisplayController::hasLineWinOfLength(const Shared<SlotOutcome>& outcome, int symbolMatchCount) const
{
    // This local hides the member of the same name, so asking about an outcome leaves the pay
    // table in use for the payout as it is.
    const Shared<PayTable> payTable = getPayTableForOutcome(outcome);
    if (!payTable)
        return false;
    for (const Shared<SlotOutcome>& win : outcome->getSubOutcomes()) {
        const int id = win->getWinId();
        if (id == -1)
            continue;
        // A scatter win's id is not a line's.
        const PayTable::LineWin* lineWin = payTable->lineWins.find(id);
        if (lineWin && lineWin->symbolMatchCount == symbolMatchCount)
            return true;
    }
    return false;
}

int64_t OutcomeDisplayController::calculateBasePayout(const Shared<SlotOutcome>& rootOutcome)
{
    // A second pass would count twice in a game that carries over: wins of 300 give 300,
    // carryOver() stores that 300, and adding up again would give 600.
    if (basePayoutCached)
        return _basePayout;

    takeOutcome(rootOutcome);
    lastOutcomeDisplayMultiplier = multiplier;
    _basePayout = 0;
    // What a mutation of the shown game awards is paid with or without a win beside it.
    const int64_t mutationCredits = slotEngine->reelGame ? slotEngine->reelGame->mutationCreditsAwarded : 0;
    // A game that carries its spin's payout over keeps it when a later step of the spin wins nothing: the player has
    // been paid it already, and a rollup below it would take it back.
    const List<Ref<ReelGame>> carriers = gamesThatCarryOver();
    const int64_t carried = carriers.empty() ? 0 : carriers.front()->payoutCarriedOver;
    // With nothing to pay, the cache flag stays unset, so the next call looks at the outcome
    // afresh.
    if (_subOutcomes.empty() && slotEngine->progressivesHit < slotEngine->progressiveThreshold && mutationCredits == 0
        && carried == 0) {
        setState(DisplayState::Off);
        return 0;
    }

    // Has to come before the loop below, because payoutOf() reads its credits from the member
    // payTable.
    setupPaytable(rootOutcome);
    const auto game = ReelGame::activeGame();
    _shouldShowPaylineCascade = !game || game->showPaylineCascade;
    _loopedOutcomes.clear();
    for (const auto& win : _subOutcomes)
        _basePayout += payoutOf(win);

    // Affects the win messages alone; the sum above has been made with the real multiplier.
    if (const auto baseGame = SlotBaseGame::instance();
        baseGame && baseGame->slotGameData && !baseGame->shouldUseBaseWagerMultiplier)
        lastOutcomeDisplayMultiplier = 1;
    _basePayout += carried;
    // Wins of 300, 500 carried over and 10 mutation credits at a multiplier of 5 make 300 + 500 +
    // 50 = 850. The override and the bonus multiplier that payoutOf() may apply play no part for
    // mutation credits.
    _basePayout += mutationCredits * multiplier;

    basePayoutCached = true;
    return _basePayout;
}

// The two sources are alternatives and are never added together. While a free-spin game exists,
// the payout of several bonuses stays untouched and finalPayout is given instead. That one is not
// cleared here but by startPayoutRollup().
int64_t OutcomeDisplayController::calculateBonusPayout()
{
    const auto manager = BonusGameManager::instance();
    if (!manager)
        return 0;
    if (manager->multiBonusGamePayout > 0 && !FreeSpinGame::instance())
        return std::exchange(manager->multiBonusGamePayout, 0);
    return manager->finalPayout;
}

void OutcomeDisplayController::reportAchievement(const std::string& name)
{
    if (SlotsPlayer::isGoogleUser())
        GameCenterManager::reportProgress(SlotsPlayer::googleAchievements.at(name), ACHIEVEMENT_COMPLETE);
}

// Reads _basePayout and _rootOutcome, so both must be set for this spin. The amounts are fixed and
// credited first; the waiting parts that follow only present them, apart from the modules that run
// before a big win is announced.
Routine OutcomeDisplayController::startPayoutRollup()
{
    // The bonus has to be read before finalPayout is cleared. Clearing it keeps the next rollup
    // from paying the same bonus again.
    const int64_t bonusPayout = calculateBonusPayout();
    if (const auto manager = BonusGameManager::instance())
        manager->finalPayout = 0;
    rollupsRunning.push_back(true);
    if (isSkippingPayBoxes())
        setState(DisplayState::Off);

    const int64_t payout = _basePayout + takeProgressivePayout() + bonusPayout;
    const Shared<JSON> bonusPoolsJson = _rootOutcome->getBonusPools();
    const List<Shared<JSON>> tumbleOutcomeJson = _rootOutcome->getTumbleOutcomes();
    const bool shouldDoBonusPoolCoroutine = _bonusPoolCoroutine && bonusPoolsJson;
    const bool shouldDoTumbleOutcomeCoroutine = _tumbleOutcomeCoroutine && !tumbleOutcomeJson.empty();
    const bool shouldBigWin = isBigWin(payout);
    reportWinAchievements(payout);

    // Gives where this step starts and stores the new total in one go. If an earlier step paid 500
    // and the total is now 800, the start is 500 and the credit below is 300.
    const int64_t rollupStart = carryOver(payout);
    if (!slotEngine->isFreeSpins) {
        const int64_t payoutWon = payout - rollupStart;
        SlotsPlayer::instance()->credits->add(payoutWon, "spin outcome", false, true);
        if (shouldBigWin && !shouldDoBonusPoolCoroutine) {
            NotificationAction::sendJackpotNotifications(GameState::currentStateName());
            // The modules run one after another, and the big win is announced when the last of
            // them has finished.
            for (const auto& module : ReelGame::activeGame()->modulesThat(&SlotModule::needsToExecuteOnPreBigWin))
                co_yield StartCoroutine(module->executeOnPreBigWin());
            // The celebration counts the spin's whole win, what an earlier step of the spin carried over included,
            // and its size and the share offer after it go by that; only the credits are this step's alone.
            if (_bigWinNotificationCallback)
                _bigWinNotificationCallback(payout);
        }
    }

    // The tumble routine below is handed the start, the end and the payout delegate, so no count
    // is started for it here.
    if (!shouldDoTumbleOutcomeCoroutine) {
        co_yield startCounting(rollupStart, payout, shouldBigWin);
        // The list may have been cleared while the count was awaited. Otherwise the entry is
        // turned false and not removed, because it has to block spins until finalizeRollup()
        // clears the list.
        if (rollupsRunning.empty())
            logError("We should definitely have a rollup running here.");
        else
            rollupsRunning.back() = false;
    }

    if (shouldDoBonusPoolCoroutine) {
        co_yield StartCoroutine(_bonusPoolCoroutine(
            bonusPoolsJson, _basePayout, bonusPayout, _payoutDelegate, shouldBigWin, _bigWinNotificationCallback));
    } else if (shouldDoTumbleOutcomeCoroutine) {
        // The handle is kept so that pauseTumble() and resumeTumble() can reach the routine while
        // it is awaited.
        tumbleRoutine = StartCoroutine(_tumbleOutcomeCoroutine(tumbleOutcomeJson, _basePayout, bonusPayout,
            _payoutDelegate, shouldBigWin, _bigWinNotificationCallback, rollupStart, payout));
        co_yield tumbleRoutine;
    }

    // The last running game is the free-spin game if there is one, else the base game.
    if (const auto games = runningGames(); !games.empty())
        co_yield RoutineRunner::instance()->StartCoroutine(games.back()->checkModulesAtBonusPoolCoroutineStop());
    // While another rollup runs, whoever ends that one finalises.
    if (rollupsRunning.count() == 1)
        co_yield RoutineRunner::instance()->StartCoroutine(finalizeRollup());
}

Routine OutcomeDisplayController::finalizeRollup()
{
    // Awaited while the entries are still in the list, so no spin can start before the end
    // delegate is through.
    if (_endRollupDelegate)
        co_yield StartCoroutine(_endRollupDelegate(true));

    if (rollupsRunning.empty())
        logError("SHOULD NOT BE FINALIZING ROLLUP IF rollupsRunning.Count == 0");
    rollupsRunning.clear();

    const auto baseGame = SlotBaseGame::instance();
    // During free spins, or with respins left, the base game stays busy.
    if (!slotEngine->isFreeSpins && baseGame && !baseGame->hasReevaluationSpinsRemaining())
        baseGame->setIsGameBusy(false);
    releaseSpinIfFree();
}

// Counts the retriggered spins up frame by frame, at five a second but for one second at most: 3
// spins take 0.6 seconds, 10 take 1. The fraction is capped at 1, so the last call to the delegate
// gives the exact number.
Routine OutcomeDisplayController::startRetriggerRollup(int retriggerSpins)
{
    const auto spins = static_cast<float>(retriggerSpins);
    const float startTime = Time::gameTime();
    const float duration = std::min(1.0f, spins / RETRIGGERS_PER_SECOND);
    rollupsRunning.push_back(true);

    for (float fraction = 0; fraction < 1;) {
        co_yield nextFrame;
        // Zero spins give a duration of zero, which must not be divided by; the loop then ends
        // after one frame.
        fraction = duration > 0 ? std::min(1.0f, (Time::gameTime() - startTime) / duration) : 1;
        if (_retriggerDelegate)
            _retriggerDelegate(static_cast<int64_t>(fraction * spins));
    }
    // finalizeRollup() may have emptied the list while this routine was waiting.
    if (!rollupsRunning.empty())
        rollupsRunning.pop_back();
}

void OutcomeDisplayController::pauseTumble()
{
    if (tumbleRoutine)
        tumbleRoutine->setPaused(true);
}

void OutcomeDisplayController::resumeTumble()
{
    if (tumbleRoutine)
        tumbleRoutine->setPaused(false);
}

// The order matters to the callers: the front is the base game if it exists, the back is the
// innermost game. Null entries are taken out, so the games can be used without a check.
List<Ref<ReelGame>> OutcomeDisplayController::runningGames()
{
    List<Ref<ReelGame>> games = {SlotBaseGame::instance(), FreeSpinGame::instance()};
    std::erase(games, nullptr);
    return games;
}

int64_t OutcomeDisplayController::payoutOf(const Shared<SlotOutcome>& win)
{
    const auto manager = BonusGameManager::instance();
    // An override of -1 means that there is none.
    const int64_t wagerMultiplier =
        manager && manager->betMultiplierOverride != -1 ? manager->betMultiplierOverride : multiplier;
    const std::string type = win->getOutcomeType();
    // Scatters are settled before the line lookup because their ids belong to a table of their
    // own. Neither the win's multiplier nor the bonus multiplier applies to them.
    if (type == SlotOutcome::OUTCOME_TYPE_SCATTER)
        return payTable ? payTable->scatterWins.valueOr(win->getWinId()).credits * wagerMultiplier : 0;

    const PayTable::LineWin* lineWin = payTable ? payTable->lineWins.find(win->getWinId()) : nullptr;
    if (!lineWin) {
        if (type == SlotOutcome::OUTCOME_TYPE_LINE)
            logError(formatText(
                "Paytable is missing winId: {0}, no payout amount will be added for this line!", win->getWinId()));
        return 0;
    }

    // A line of 20 credits at a wager multiplier of 5 and a win multiplier of 2 pays 200. A bonus
    // multiplier of 3 makes it 600, unless the active game excludes it from the rollup or there is
    // no active game.
    const int64_t payout = lineWin->credits * wagerMultiplier * win->getMultiplier();
    if (type == SlotOutcome::OUTCOME_TYPE_LINE) {
        const auto game = ReelGame::activeGame();
        return game && !game->excludeBonusMultiplierInRollup ? payout * _rootOutcome->getBonusMultiplier() : payout;
    }
    if (type == SlotOutcome::OUTCOME_TYPE_SYMBOL_COUNT) {
        // Asking for this payout has a side effect: it turns the win display off.
        setState(DisplayState::Off);
        return payout;
    }
    // Cluster wins go without the bonus multiplier, and a type not handled above pays nothing even
    // when its id is in the table.
    return type == SlotOutcome::OUTCOME_TYPE_CLUSTER ? payout : 0;
}

// A game whose scene object is inactive is left out, so a hidden base game neither lends its total
// to the sum nor receives a new one.
List<Ref<ReelGame>> OutcomeDisplayController::gamesThatCarryOver()
{
    List<Ref<ReelGame>> games = runningGames();
    std::erase_if(games, [](const Ref<ReelGame>& game) {
        return !game->sceneObject()->isActive()
            || !(game->isPlopGame || game->isTumbleGame || game->forceUseCarryOverPayout);
    });
    return games;
}

int64_t OutcomeDisplayController::carryOver(int64_t payout)
{
    const auto carriers = gamesThatCarryOver();
    // Games that count from zero are passed over when the start is chosen, though the payout is
    // still stored in the first carrier, whichever kind it is.
    const auto counting =
        std::ranges::find_if(carriers, [](const auto& game) { return !game->isRollupFromZeroForCarryOverPayout; });
    // Read before the store below, which may overwrite the same field.
    const int64_t rollupStart = counting == carriers.end() ? 0 : (*counting)->payoutCarriedOver;
    if (!carriers.empty())
        carriers.front()->payoutCarriedOver = payout;
    return rollupStart;
}

int64_t OutcomeDisplayController::takeProgressivePayout() const
{
    const int hits = slotEngine->progressivesHit;
    const auto baseGame = SlotBaseGame::instance();
    if (hits <= slotEngine->progressiveThreshold || !containsText(GameState::gameKey(), "wow") || !baseGame)
        return 0;
    const List<Shared<JSON>>& definitions = baseGame->slotGameData->progressivePools;
    // Five hits point to the first definition and seven to the third; a count without a definition
    // pays nothing.
    if (!definitions.hasIndex(hits - HITS_FOR_FIRST_POOL))
        return 0;

    const auto& pools = SlotsPlayer::instance()->progressivePools;
    logInfo(formatText(
        "Progressives Hit!: {0}", pools->getPoolCredits(formatText("wow_fs_any_{0}", hits), multiplier, false)));
    return pools->getPoolCredits(definitions[hits - HITS_FOR_FIRST_POOL]->getString("key_name"), multiplier, true);
}

bool OutcomeDisplayController::isBigWin(int64_t payout)
{
    const auto game = ReelGame::activeGame();
    if (!game || !game->isOverBigWinThreshold(payout))
        return false;
    const auto outcome = game->getCurrentOutcome();
    return !game->hasReevaluationSpinsRemaining() || (outcome && !outcome->getTumbleOutcomes().empty());
}

void OutcomeDisplayController::reportWinAchievements(int64_t payout)
{
    if (!SpinPanel::instance() || payout <= 0)
        return;
    // The higher mark is tested first, so a payout reports one achievement at most. At a bet of
    // 100, 2000 and more is the jackpot, and 1000 to 1999 the big win.
    if (payout >= BETS_FOR_JACKPOT_ACHIEVEMENT * SpinPanel::betAmount())
        reportAchievement("achievement_jackpot");
    else if (payout >= BETS_FOR_BIG_WIN_ACHIEVEMENT * SpinPanel::betAmount())
        reportAchievement("achievement_big_win");
}

Shared<RuxoCoroutine> OutcomeDisplayController::startCounting(int64_t rollupStart, int64_t rollupEnd, bool shouldBigWin)
{
    const auto games = runningGames();
    const auto game = ReelGame::activeGame();
    float rollupTime = 0;
    bool shouldPlayRollupSounds = true;
    if (std::ranges::any_of(games, [](const auto& running) { return running->isPlopGame; })) {
        // Three clusters are counted for 6.9 seconds, or for 13.8 with a big win. The plop test
        // comes before the tumble test and decides when both kinds of game are running.
        rollupTime = static_cast<float>(getNumClusterWins()) * PLOP_SECONDS_PER_CLUSTER * (shouldBigWin ? 2.0f : 1.0f);
    } else if (std::ranges::any_of(games, [](const auto& running) { return running->isTumbleGame; })) {
        const auto tumbleGame = game.as<TumbleSlotBaseGame>();
        rollupTime = shouldBigWin ? TUMBLE_BIG_WIN_SECONDS : TUMBLE_SECONDS;
        // The active game need not be the tumble game found above; if it isn't one, the sounds
        // stay on.
        shouldPlayRollupSounds = !(shouldBigWin && tumbleGame && tumbleGame->playRollupSoundsWithBigWinAnimation);
    } else if (shouldBigWin) {
        // Changes only what is shown: the count runs through the whole win again, while the amount
        // credited has already been settled by the caller.
        rollupStart = 0;
    }

    const auto counting =
        StartCoroutine(SlotUtils::rollup(rollupStart, rollupEnd, _payoutDelegate, shouldPlayRollupSounds, rollupTime));
    // Kept as a member as well as returned, and the paylines' modules get the same handle, so they
    // can follow the count while the caller awaits it.
    rollupRoutine = counting;
    if (game)
        game->doModulesOnPaylines(true, counting);
    return counting;
}

} // namespace casino
