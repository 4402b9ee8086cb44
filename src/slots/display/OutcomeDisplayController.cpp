/*
 * Presents the wins of a spin and starts the payout roll-up that goes with them. displayOutcome
 * sorts the wins into one list and hands it to the display modules; setState then runs a payline
 * cascade, a loop over single wins or a bare roll-up. Modules report back through delegates, and
 * onOutcomeDisplayed moves the loop on. A chosen pre-win is shown first and holds the roll-up back
 * until it ends or times out. The state, the pre-win and the running roll-ups together decide
 * whether the next spin is blocked.
 */
#include "slots/display/OutcomeDisplayController.h"

#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/wins/OutcomeDisplayBaseModule.h"
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"
#include "slots/display/wins/ScatterOutcomeDisplayModule.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleFreeSpinGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"

#include <algorithm>
#include <utility>

namespace casino {

REGISTER_COMPONENT(OutcomeDisplayController, RuxoCoroutineBehaviour);

// Must run before an outcome is displayed, as the other methods use the engine and the modules
// directly. Modules already on the object are reused.
void OutcomeDisplayController::init(const Shared<SlotEngine>& engine)
{
    slotEngine = engine;
    _scatterModule = sceneObject()->componentOrAdd<ScatterOutcomeDisplayModule>();
    _paylineModule = sceneObject()->componentOrAdd<PaylineOutcomeDisplayModule>();
    _clusterModule = sceneObject()->componentOrAdd<ClusterOutcomeDisplayModule>();
    for (const auto& module : displayModules())
        module->init(this);
}

void OutcomeDisplayController::setPayoutRollupCallback(RollupDelegate callback, RollupEndDelegate endCallback)
{
    _payoutDelegate = std::move(callback);
    _endRollupDelegate = std::move(endCallback);
}

// A free spin game counts only once it has started; until then the base game is still the current
// one. The engine's own game serves when neither applies.
Ref<ReelGame> OutcomeDisplayController::currentGame() const
{
    if (const auto freeSpins = FreeSpinGame::instance(); freeSpins && freeSpins->hasFreespinGameStarted)
        return freeSpins;
    if (const auto baseGame = SlotBaseGame::instance())
        return baseGame;
    return slotEngine->reelGame;
}

int64_t OutcomeDisplayController::displayOutcome(const Shared<SlotOutcome>& rootOutcome, bool autoSpinMode)
{
    _isAutoSpinMode = autoSpinMode;
    calculateBasePayout(rootOutcome);
    sortWins();
    logInfo(formatText("multiplier: {0}, basePayout: {1}, hasBonusGame: {2}, single: 0, looped: {3}", multiplier,
        _basePayout, _hasBonusGame, _loopedOutcomes.count()));

    // With no win to show, no state would start the roll-up, so it starts here. Otherwise the
    // cascade or the loop leads to it.
    if (_loopedOutcomes.empty())
        StartCoroutine(startPayoutRollup());
    else
        startLoopedOutcomes();
    return _basePayout;
}

// Rolls up without showing wins. setState ignores a state that is already set, so a second call
// needs a clearOutcome in between to start another roll-up.
void OutcomeDisplayController::justPlayRollup(const Shared<SlotOutcome>& rootOutcome)
{
    takeOutcome(rootOutcome);
    _basePayout = 0;
    setState(DisplayState::JustDoRollup);
}

void OutcomeDisplayController::clearOutcome()
{
    basePayoutCached = false;
    setState(DisplayState::Off);
}

void OutcomeDisplayController::startLoopedOutcomes()
{
    if (_loopedOutcomes.empty()) {
        setState(DisplayState::Off);
        return;
    }
    // The modules get their wins before the state changes, because setState starts playing at
    // once.
    _paylineModule->setupPaylineOutcomes(_loopedOutcomes);
    _clusterModule->setupClusterOutcomes(_loopedOutcomes);
    setState(_shouldShowPaylineCascade ? DisplayState::PaylineCascade : DisplayState::LoopDisplay);
}

void OutcomeDisplayController::startOutcome(Shared<SlotOutcome> outcome)
{
    // The clock starts with the showing, for checkPreWinTimeout to measure against. This first
    // showing is silent on the module's side; playPreWinSounds supplies the sound.
    if (preWinShowOutcome) {
        isWaitingOnPreWin = true;
        prewinTimeoutTimestamp = Time::realTime();
    }
    if (const auto module = moduleFor(outcome)) {
        module->playOutcome(outcome, !preWinShowOutcome && isPlayingOutcomeAnimSoundsThisSpin);
        module->setOutcomeDisplayedDelegate({this, &OutcomeDisplayController::onOutcomeDisplayed});
    }
}

// Runs the entry action of the new state and stores the state only afterwards, so during the
// action _state still holds the old one. A cascade that does not start returns early and leaves
// the old state in place.
void OutcomeDisplayController::setState(DisplayState state)
{
    if (state == _state)
        return;

    // Taken before the entry action, which can itself change what blocks a spin. The release is
    // tried only on a way out of a blocked condition, not on each change of state.
    const bool wasBlocked = isSpinBlocked();
    if (state == DisplayState::Off) {
        for (const auto& module : displayModules())
            module->clearOutcome();
    } else if (state == DisplayState::PaylineCascade) {
        if (!_paylineModule->displayPaylineCascade({this, &OutcomeDisplayController::onPaylineCascadeDone},
                {this, &OutcomeDisplayController::onPaylineCascadeFailed}))
            return;
    } else if (state == DisplayState::LoopDisplay) {
        beginLoop();
    } else if (state == DisplayState::JustDoRollup) {
        _outcomeIndex = 0;
        skipToRollup();
    }

    _state = state;
    if (wasBlocked)
        releaseSpinIfFree();
}

// Ends one showing and picks the next. cancelPreWin calls this with null for both arguments, hence
// the check on the module.
void OutcomeDisplayController::onOutcomeDisplayed(
    Ref<OutcomeDisplayBaseModule> displayModule, Shared<SlotOutcome> outcome)
{
    if (displayModule)
        displayModule->setOutcomeDisplayedDelegate({});

    // The pre-win is shown a second time, now with its sounds.
    const bool wasPreWin = hasPreWinShowOutcome();
    // skipToRollup clears the pre-win, so wasPreWin has to be read before it. The index then stays
    // at 0 for the second showing, and goes to 1 after that.
    if (wasPreWin)
        skipToRollup();
    if (_state == DisplayState::LoopDisplay)
        showLoopedWin(wasPreWin ? _outcomeIndex : _outcomeIndex + 1);
    letTumbleGameAnimate();
}

void OutcomeDisplayController::onPaylineCascadeDone()
{
    const auto baseGame = SlotBaseGame::instance();
    const auto freeSpins = FreeSpinGame::instance();
    // One game that does not tumble is enough to choose the loop, even if another instance does
    // tumble.
    const bool hasPlainGame = (baseGame && !baseGame->isTumbleGame) || (freeSpins && !freeSpins->isTumbleGame)
        || !currentGame()->isTumbleGame;
    if (isSkippingPayBoxes()) {
        skipToRollup();
    } else if (hasPlainGame) {
        setState(DisplayState::LoopDisplay);
    } else {
        // A tumble game does not loop its wins: the roll-up starts and the game is told that its
        // symbols may animate.
        setState(DisplayState::JustDoRollup);
        letTumbleGameAnimate();
    }
}

// The payout is still rolled up when the cascade cannot be shown.
void OutcomeDisplayController::onPaylineCascadeFailed()
{
    setState(DisplayState::Off);
    skipToRollup();
}

void OutcomeDisplayController::hideAllPaylines()
{
    for (const auto& module : displayModules())
        module->hideLines();
}

void OutcomeDisplayController::showAllPaylines()
{
    for (const auto& module : displayModules())
        module->showLines();
}

std::string OutcomeDisplayController::getLogText() const
{
    return _scatterModule->getLogText() + _paylineModule->getLogText() + _clusterModule->getLogText();
}

// A looping win does not block the next spin, but a payline cascade does, as do a roll-up in
// progress and a pre-win not yet finished. Big wins, game start modules and the active game's
// modules can block in any state.
bool OutcomeDisplayController::isSpinBlocked() const
{
    const bool isStateFree =
        _state == DisplayState::Off || _state == DisplayState::LoopDisplay || _state == DisplayState::JustDoRollup;
    if (!isStateFree || !rollupsRunning.empty() || preWinShowOutcome)
        return true;
    if (const auto baseGame = SlotBaseGame::instance();
        baseGame && (baseGame->isBigWinAnimating() || baseGame->isExecutingGameStartModules))
        return true;
    const auto game = ReelGame::activeGame();
    return game && game->isModuleCurrentlySpinBlocking();
}

void OutcomeDisplayController::checkPreWinTimeout()
{
    // The timestamp means something only after startOutcome has set it, which isWaitingOnPreWin
    // marks.
    if (preWinShowOutcome && isWaitingOnPreWin && Time::realTime() - prewinTimeoutTimestamp >= PRE_WIN_TIMEOUT) {
        logError("Outcome pre-win presentation timed out, canceling, note this could cause a de-sync!");
        cancelPreWin();
    }
}

// Delegates are dropped first, so that a late report from a module cannot advance the loop a
// second time. The null call then takes the normal path: roll-up, and the same win again with its
// sounds.
void OutcomeDisplayController::cancelPreWin()
{
    for (const auto& module : displayModules())
        module->setOutcomeDisplayedDelegate({});
    onOutcomeDisplayed(nullptr, nullptr);
}

// Gives an empty string without a pay table and for types other than line and cluster;
// playPreWinSounds then leaves out the symbol's own sound.
std::string OutcomeDisplayController::getNonScatterOutcomeSymbol(const Shared<SlotOutcome>& outcome) const
{
    const std::string type = outcome->getOutcomeType();
    if (!payTable || (type != SlotOutcome::OUTCOME_TYPE_LINE && type != SlotOutcome::OUTCOME_TYPE_CLUSTER))
        return {};
    return payTable->lineWins.valueOr(outcome->getWinId()).symbol;
}

// Reads the direct sub-outcomes only, not the reevaluation ones that takeOutcome adds. A symbol
// shared by several wins is listed once, at its first place.
List<Shared<SlotSymbol>> OutcomeDisplayController::getSetOfWinningSymbols(const Shared<SlotOutcome>& rootOutcome)
{
    setupPaytable(rootOutcome);
    List<Shared<SlotSymbol>> winning;
    for (const auto& win : rootOutcome->getSubOutcomes()) {
        const auto module = moduleFor(win);
        if (!module)
            continue;
        for (const auto& symbol : module->getSetOfWinningSymbols(win)) {
            if (!winning.contains(symbol))
                winning.push_back(symbol);
        }
    }
    return winning;
}

// Answers for the wins that sortWins last gathered, not for an outcome of the caller's choice.
std::optional<List<List<bool>>> OutcomeDisplayController::getLineWinSymbols() const
{
    return _paylineModule->getWinningPositions(_loopedOutcomes);
}

std::optional<List<int>> OutcomeDisplayController::getWinningReels(const Shared<SlotOutcome>& outcome) const
{
    return PaylineOutcomeDisplayModule::getWinningReels(outcome, payTable, slotEngine->getPayLineSet(outcome->layer));
}

List<std::string> OutcomeDisplayController::getScatterWinSymbols(const Shared<SlotOutcome>& outcome) const
{
    return _scatterModule->getWinningSymbolNames(outcome);
}

const ClusterOutcomeDisplayModule::Clusters& OutcomeDisplayController::getClusterDisplayDictionary() const
{
    return _clusterModule->getDisplayDictionary();
}

// Modules that are null are left out, so the loops over this list need no check of their own.
List<Ref<OutcomeDisplayBaseModule>> OutcomeDisplayController::displayModules() const
{
    List<Ref<OutcomeDisplayBaseModule>> modules = {_scatterModule, _paylineModule, _clusterModule};
    std::erase(modules, nullptr);
    return modules;
}

// Gives null for the types that no module shows, such as bonus games and symbol counts; callers
// must check.
Ref<OutcomeDisplayBaseModule> OutcomeDisplayController::moduleFor(const Shared<SlotOutcome>& win) const
{
    const std::string type = win->getOutcomeType();
    if (type == SlotOutcome::OUTCOME_TYPE_SCATTER)
        return _scatterModule;
    if (type == SlotOutcome::OUTCOME_TYPE_CLUSTER)
        return _clusterModule;
    if (type == SlotOutcome::OUTCOME_TYPE_LINE)
        return _paylineModule;
    return nullptr;
}

// Joins reevaluation wins from the layers to the direct ones, so that sorting sees a single flat
// list.
void OutcomeDisplayController::takeOutcome(const Shared<SlotOutcome>& rootOutcome)
{
    _rootOutcome = rootOutcome;
    _subOutcomes = rootOutcome->getSubOutcomes();
    _subOutcomes.append(rootOutcome->getReevaluationSubOutcomesByLayer());
}

// Builds the loop's order, chooses the pre-win and rules out the cascade where it does not fit.
// Wins with a bonus game are only noted in _hasBonusGame and take no further part.
void OutcomeDisplayController::sortWins()
{
    _hasBonusGame = false;
    preWinShowOutcome = nullptr;
    _loopedOutcomes.clear();

    for (const auto& win : _subOutcomes) {
        if (win->hasBonusGame()) {
            _hasBonusGame = true;
            continue;
        }
        const std::string type = win->getOutcomeType();
        if (type == SlotOutcome::OUTCOME_TYPE_SCATTER) {
            // Scatters go to the front, the latest first: line A, scatter B, line C, scatter D end
            // up as D, B, A, C.
            _loopedOutcomes.insertAt(0, win);
            if (const auto game = ReelGame::activeGame())
                game->isSkippingPreWinThisSpin = true;
        } else if (type != SlotOutcome::OUTCOME_TYPE_SYMBOL_COUNT && type != SlotOutcome::OUTCOME_TYPE_BONUS_GAME) {
            considerForPreWin(win);
            _loopedOutcomes.push_back(win);
        }
        // A single win of another type rules out the cascade for the whole list, even a type that
        // is not looped.
        if (type != SlotOutcome::OUTCOME_TYPE_LINE)
            _shouldShowPaylineCascade = false;
    }

    // Judged only after the loop, since a scatter anywhere in the list may set the skip flag.
    if (!currentGame()->isPlayingPreWin || currentGame()->isSkippingPreWinThisSpin)
        preWinShowOutcome = nullptr;
    // Both beginLoop and playPreWinSounds take the front win for the pre-win, so it must be moved
    // there, ahead of its old place and without a duplicate.
    if (preWinShowOutcome) {
        _loopedOutcomes.remove(preWinShowOutcome);
        _loopedOutcomes.insertAt(0, preWinShowOutcome);
    }
    if (_loopedOutcomes.empty())
        _shouldShowPaylineCascade = false;
}

// Keeps the candidate with the most credits among wins found in the pay table. Of two wins at 50
// the earlier stays; a minor symbol's win at 80 after them leaves no candidate.
void OutcomeDisplayController::considerForPreWin(const Shared<SlotOutcome>& win)
{
    const PayTable::LineWin* lineWin = payTable ? payTable->lineWins.find(win->getWinId()) : nullptr;
    if (!lineWin || (preWinShowOutcome && win->getCredits() <= preWinShowOutcome->getCredits()))
        return;
    preWinShowOutcome = SlotSymbol::isMinorFromName(lineWin->symbol) ? nullptr : win;
}

// Needs a non-empty list, which startLoopedOutcomes ensures by turning an empty one away.
void OutcomeDisplayController::beginLoop()
{
    _outcomeIndex = 0;
    // With a pre-win the roll-up waits for onOutcomeDisplayed. Otherwise skipToRollup must come
    // before startOutcome, which reads preWinShowOutcome to decide on waiting and sound.
    if (preWinShowOutcome && currentGame()->isPlayingPreWin)
        playPreWinSounds();
    else
        skipToRollup();
    startOutcome(_loopedOutcomes.front());
}

// Plays a general sound and one for the symbol: in the base game, a symbol X gives "pre_win_base"
// and "pre_win_base_X".
void OutcomeDisplayController::playPreWinSounds() const
{
    const std::string soundKey = slotEngine->isFreeSpins ? "pre_win_freespin" : "pre_win_base";
    Audio::play(Audio::soundMap(soundKey));
    if (const std::string symbol = getNonScatterOutcomeSymbol(_loopedOutcomes.front()); !symbol.empty())
        Audio::play(Audio::soundMap(soundKey + "_" + symbol));
}

// Clearing the pre-win also lifts its block on the next spin and disarms the timeout.
void OutcomeDisplayController::skipToRollup()
{
    preWinShowOutcome = nullptr;
    isWaitingOnPreWin = false;
    StartCoroutine(startPayoutRollup());
}

// With three wins, index 3 is past the end: auto spin stops there after one pass, while manual
// play starts over at 0.
void OutcomeDisplayController::showLoopedWin(int index)
{
    const bool isPastTheEnd = index >= _loopedOutcomes.count();
    _outcomeIndex = isPastTheEnd ? 0 : index;
    if (isPastTheEnd && (_isAutoSpinMode || _loopedOutcomes.empty()))
        setState(DisplayState::Off);
    else
        playOneOutcome(_outcomeIndex);
}

// Free spins come first, so the base game gets the signal only when no fitting free spin game
// takes it.
void OutcomeDisplayController::letTumbleGameAnimate()
{
    const auto freeSpins = FreeSpinGame::instance().as<TumbleFreeSpinGame>();
    const auto baseGame = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    // Plop free spins are no tumble game, yet their steps wait for the signal as a cascade's do.
    if (freeSpins && (freeSpins->isTumbleGame || freeSpins->isPlopGame))
        freeSpins->isReadyForSymbolAnimations();
    else if (baseGame && baseGame->isTumbleGame)
        baseGame->isReadyForSymbolAnimations();
}

// Applies to auto spins in the base game alone; in free spins the setting has no effect.
bool OutcomeDisplayController::isSkippingPayBoxes() const
{
    const auto baseGame = SlotBaseGame::instance();
    return _isAutoSpinMode && !slotEngine->isFreeSpins && baseGame && baseGame->shouldSkipPayboxDisplay;
}

void OutcomeDisplayController::releaseSpinIfFree()
{
    if (_spinBlockReleaseDelegate && !isSpinBlocked())
        _spinBlockReleaseDelegate();
}

} // namespace casino
