/*
 * Finds the symbols of each cluster win, frames them in an outline, and plays the win's message,
 * sound and animations. setupClusterOutcomes() runs first and fills a dictionary from outcome to
 * cluster, which playOutcome(), displayFinish() and the visibility switches then read.
 * playOutcome() starts the symbol animations and counts them in animPlayingCounter; onAnimDone()
 * counts them down, and the inherited waitToFinish() leads on to displayFinish(), which hides the
 * outline and reports the win. In a plop game playOutcome() stops short of the outline and the
 * wait. clearOutcome() destroys the outlines, so a new setup is needed before they can show again.
 */
#include "slots/display/wins/ClusterOutcomeDisplayModule.h"

#include "app/GameState.h"
#include "core/scene/colors/CommonColor.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotSymbolData.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/ClusterScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ClusterOutcomeDisplayModule, OutcomeDisplayBaseModule);

namespace {

constexpr const char* COLOR_TABLE[] = {
    "FF2A2A", "2C2CFF", "296396", "FDA7A7", "F25EF2", "FAA70E", "A95B95", "21AD21", "FEFE26", "C26060"};
constexpr float ANI02_SOUND_DELAY = 1.2f;

} // namespace

void ClusterOutcomeDisplayModule::setupClusterOutcomes(const List<Shared<SlotOutcome>>& outcomeList)
{
    if (!_controller->payTable)
        return;
    // Outlines of the previous list are destroyed first, since clearing the dictionary alone would
    // leave their scene objects behind.
    resetClusters();
    // An empty record lets canPlaySymbolSound() accept a symbol again.
    _playedAnimSounds.clear();
    activeGame = _controller->currentGame();

    int clusterIndex = 0;
    for (const auto& outcome : outcomeList) {
        // An outcome without a payline set ends the whole loop, so the outcomes after it get no
        // outline.
        if (!paylineSetOf(outcome))
            break;
        const auto lineWin = lineWinOf(outcome);
        // The index advances just for clusters that are built, so other kinds of outcome in the
        // list use up no colour.
        if (lineWin && outcome->getOutcomeType() == SlotOutcome::OUTCOME_TYPE_CLUSTER)
            _clusterDisplayDictionary.set(outcome, buildCluster(outcome, *lineWin, clusterIndex++));
    }
}

void ClusterOutcomeDisplayModule::playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound)
{
    // Reset before any animation starts, because animateCluster() below raises it once for each
    // animation.
    animPlayingCounter = 0;
    OutcomeDisplayBaseModule::playOutcome(outcome, isPlayingSound);

    // An outcome that was not set up yields an empty cluster with a null script, which is why the
    // script is tested again further down.
    const Cluster cluster = _clusterDisplayDictionary.valueOr(outcome);
    if (const auto lineWin = lineWinOf(outcome); lineWin && _clusterDisplayDictionary.contains(outcome)) {
        showMessage(Localize::text("cluster_win_{0}", amountText(outcome, *lineWin)));
        if (isPlayingSound)
            playSymbolSounds(lineWin->symbol);
        if (activeGame->hasPayboxMutation)
            activeGame->mutateSymbolOnOutcomeDisplay(isPlayingSound ? lineWin->symbol : "");
        animateCluster(cluster);
    }

    // By now the message, sound and symbol animations have begun. Returning here leaves out the
    // outline and the wait, so this method does not start displayFinish() for such a game.
    if (isShownByTheGame())
        return;
    if (cluster.clusterScript)
        StartCoroutine(cluster.clusterScript->show(0, 0));
    // Started even when nothing could be shown: the counter is then 0 and the win completes after
    // the minimum time.
    StartCoroutine(waitToFinish());
}

void ClusterOutcomeDisplayModule::onAnimDone(Shared<SlotSymbol> sender)
{
    // Callbacks that arrive once the win is cleared or reported are ignored, so they cannot upset
    // the count.
    if (_outcome && !_outcomeDisplayDone)
        --animPlayingCounter;
}

Routine ClusterOutcomeDisplayModule::displayFinish()
{
    if (!_outcome)
        co_return;
    // The hide is awaited, so the win is reported after its outline has gone. Without an outline
    // it is reported at once.
    if (const auto outline = _clusterDisplayDictionary.valueOr(_outcome).clusterScript)
        co_yield StartCoroutine(outline->hide());
    handleOutcomeComplete();
}

void ClusterOutcomeDisplayModule::clearOutcome()
{
    // Running coroutines may still use the outlines, so they are stopped before resetClusters()
    // destroys them. The base call comes last because it clears _outcome, which is tested here.
    if (_outcome)
        StopAllCoroutines();
    resetClusters();
    OutcomeDisplayBaseModule::clearOutcome();
}

ClusterOutcomeDisplayModule::Symbols ClusterOutcomeDisplayModule::getSetOfWinningSymbols(
    const Shared<SlotOutcome>& outcome)
{
    const auto lineWin = lineWinOf(outcome);
    // The payline set is checked here because columnsOf() dereferences it.
    if (!lineWin || !paylineSetOf(outcome) || outcome->getOutcomeType() != SlotOutcome::OUTCOME_TYPE_CLUSTER)
        return {};
    activeGame = _controller->currentGame();

    Symbols winning;
    for (const int column : columnsOf(outcome, *lineWin)) {
        const Symbols symbols = _controller->slotEngine->getReelArray()[column]->visibleSymbols;
        const List<int> heights = findMatches(symbols, lineWin->symbol, column);
        for (int row = 0; row < heights.count(); ++row) {
            // findMatches() gives a height at the top cell alone, so a tall symbol is added
            // through that cell and its lower cells are passed over.
            if (heights[row] > 0)
                addOnce(winning, symbolInRow(symbols, row));
        }
    }
    return winning;
}

std::string ClusterOutcomeDisplayModule::getLogText() const
{
    return _outcome ? formatText("CLUSTER Result Displaying Win ID {0}\n", _outcome->getWinId()) : "";
}

void ClusterOutcomeDisplayModule::resetClusters()
{
    for (const auto& [outcome, cluster] : _clusterDisplayDictionary) {
        if (cluster.clusterScript)
            destroy(cluster.clusterScript->sceneObject());
    }
    _clusterDisplayDictionary.clear();
}

// The caller must have set activeGame and checked that the outcome has a payline set. The colours
// repeat after the ten in the table: index 10 takes the first one again.
ClusterOutcomeDisplayModule::Cluster ClusterOutcomeDisplayModule::buildCluster(
    const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin, int clusterIndex) const
{
    Cluster cluster;
    for (const int column : columnsOf(outcome, lineWin))
        cluster.reelSymbols.set(column, findMatches(symbolsOf(column), lineWin.symbol, column));

    const char* path = activeGame->isPlopGame ? PLOP_CLUSTER_RESOURCE_PATH : CLUSTER_RESOURCE_PATH;
    const Color color = CommonColor::colorFromHex(COLOR_TABLE[clusterIndex % std::size(COLOR_TABLE)]);
    cluster.clusterScript = instantiate(Templates::load(path))->component<ClusterScript>();
    cluster.clusterScript->init(cluster.reelSymbols, color, activeGame, clusterIndex);
    return cluster;
}

// Lists the reels the win covers, in the order it runs. With 5 reels and a match count of 3 it
// gives 0, 1, 2 from the left or 4, 3, 2 from the right. If the set pays from both sides, the
// outcome decides which; if it pays from one, that side is used whatever the outcome says. A match
// count above the reel count is cut to the reels there are.
List<int> ClusterOutcomeDisplayModule::columnsOf(
    const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin) const
{
    const auto set = paylineSetOf(outcome);
    const bool isFromRight = set->paysFromRight && (!set->paysFromLeft || outcome->getPaylineFromRight());
    const int reelCount = _controller->slotEngine->getReelArray().count();
    List<int> columns;
    for (int i = 0; i < std::min(reelCount, lineWin.symbolMatchCount); ++i)
        columns.push_back(isFromRight ? reelCount - 1 - i : i);
    return columns;
}

ClusterOutcomeDisplayModule::Symbols ClusterOutcomeDisplayModule::symbolsOf(int column) const
{
    // The cascade game's own view takes precedence; an empty one means the engine's visible
    // symbols are used.
    const Symbols clone = tumbleCloneOf(activeGame, column);
    return clone.empty() ? _controller->slotEngine->getVisibleSymbolsAt(column) : clone;
}

// Walks the column upwards and counts cells without an animator until it meets the cell that has
// one. A matching symbol three cells tall at the bottom of a four-row column gives 0, 0, 3, and
// the fourth row is judged on its own. The top row is never skipped, so a symbol whose top lies
// beyond the window still gets a height: if it fills rows 2 and 3, row 3 holds 2.
List<int> ClusterOutcomeDisplayModule::findMatches(const Symbols& symbols, const std::string& payingSymbol, int column)
{
    List<int> heights(symbols.size());
    int cellsBelow = 0;
    for (int row = 0; row < symbols.count(); ++row) {
        const auto symbol = symbolInRow(symbols, row);
        // Only the top cell of a tall symbol has an animator.
        if (symbol && !symbol->animator() && row < symbols.count() - 1) {
            ++cellsBelow;
            continue;
        }
        if (symbol && SlotSymbolData::isAMatch(payingSymbol, symbol->serverName(), column, row))
            heights[row] = 1 + cellsBelow;
        // Cleared after a mismatch as well, or the next symbol up would inherit cells that are not
        // its own.
        cellsBelow = 0;
    }
    return heights;
}

void ClusterOutcomeDisplayModule::playSymbolSounds(const std::string& symbol)
{
    const auto game = ReelGame::activeGame();
    // The game's replacement sound is also limited to one for each setup, through the same record.
    if (game && game->needsToOverridePaylineSounds(symbol) && _playedAnimSounds.empty()) {
        game->playOverridenPaylineSounds(symbol);
        _playedAnimSounds += "," + symbol;
        return;
    }

    const std::string gameKey = GameState::gameKey();
    const bool isSilentHere = containsText(gameKey, "grandma01") && FreeSpinGame::instance();
    // Symbols without an "M" in their name make no sound here and are not recorded, so a later win
    // may still play one.
    if (isSilentHere || !containsText(symbol, "M") || !canPlaySymbolSound(symbol))
        return;
    const float delay = containsText(gameKey, "ani02") ? ANI02_SOUND_DELAY : 0;
    followSymbolSound(Audio::play(Audio::soundMap("symbol_animation_" + symbol), 1, 0, delay), symbol);
    // Recorded after the check above; from here on canPlaySymbolSound() refuses until the next
    // setup clears the record.
    _playedAnimSounds += "," + symbol;
}

void ClusterOutcomeDisplayModule::animateCluster(const Cluster& cluster)
{
    List<Vec3> animated;
    for (const auto& [column, heights] : cluster.reelSymbols) {
        // Symbols of the cascade view are animated directly, without the checks on animator and
        // position that animateOnce() makes.
        const bool isClone = !tumbleCloneOf(activeGame, column).empty();
        const Symbols symbols = symbolsOf(column);
        for (int row = 0; row < heights.count(); ++row) {
            const auto symbol = symbolInRow(symbols, row);
            if (heights[row] <= 0 || !symbol)
                continue;
            if (isClone)
                animateAndWait(symbol);
            else
                animateOnce(symbol, animated);
        }
    }
}

void ClusterOutcomeDisplayModule::animateOnce(const Shared<SlotSymbol>& symbol, List<Vec3>& animated)
{
    if (!symbol->hasAnimator()) {
        logError("No animator on " + symbol->name);
        return;
    }
    if (symbol->isAnimatorMutating() || symbol->isBonusSymbol())
        return;

    // The first part with a given position id starts the animation. A later part with the same id
    // is left alone while it is animating, and started on its own if it is not.
    if (const Vec3 id = symbol->getSymbolPositionId(); !animated.contains(id)) {
        animateAndWait(symbol);
        animated.push_back(id);
    } else if (!symbol->isAnimating()) {
        logWarning("Used Fail-safe animation for: " + symbol->name);
        animateAndWait(symbol);
    }
}

// Each game that exists must be a plop game for this to hold: a plop base game beneath ordinary
// free spins gives false. With neither instance present, the controller's current game decides.
bool ClusterOutcomeDisplayModule::isShownByTheGame() const
{
    const auto baseGame = SlotBaseGame::instance();
    const auto freeSpins = FreeSpinGame::instance();
    if (!baseGame && !freeSpins)
        return _controller->currentGame()->isPlopGame;
    return (!baseGame || baseGame->isPlopGame) && (!freeSpins || freeSpins->isPlopGame);
}

void ClusterOutcomeDisplayModule::setLinesVisible(bool isVisible)
{
    for (const auto& [outcome, cluster] : _clusterDisplayDictionary) {
        if (cluster.clusterScript)
            cluster.clusterScript->meshFilter->setEnabled(isVisible);
    }
}

} // namespace casino
