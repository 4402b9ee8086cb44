/*
 * Shows line wins, first all together as a cascade of bare lines and then one at a time with
 * boxes, message, sound and symbol animations. setupPaylineOutcomes() has to run first: it sets
 * activeGame and fills the dictionary from outcome to drawn line that the cascade, playOutcome()
 * and displayFinish() read. Which cells win is worked out in one chain: getWinningReels() finds
 * the reels, rowsOf() the rows, winningCellsOf() pairs them, and columnOf() fetches the symbols.
 * playOutcome() ends in the inherited waitToFinish(), which leads to displayFinish().
 * clearOutcome() stops the coroutines and destroys the lines, after which a new setup is needed.
 */
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"

#include "app/GameState.h"
#include "core/scene/colors/CommonColor.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "slots/data/Payline.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/PaylineScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PaylineOutcomeDisplayModule, OutcomeDisplayBaseModule);

namespace {

constexpr const char* COLOR_TABLE[] = {"FF2A2A", "2C2CFF", "296396", "FDA7A7", "F25EF2", "FAA70E", "A95B95", "21AD21",
    "FEFE26", "C26060", "5CFFFF", "828200", "27BCED", "20FE20", "C5DBF1", "509682", "DC6CA0", "017ECC", "4EE599",
    "FAFC9D", "A84FAB", "EE7804", "BC59FF", "A7A4DD", "BDE940", "B96BDD", "A49527", "7A81B7", "9AB7F2", "5E1381",
    "F6FDE4", "53DCC3", "D2F6EC", "347804", "F8DF67", "21E121", "CF37D3", "E86A52", "ADAFB0", "C1C1C1", "FF6600",
    "BB1C23", "003300", "CC0066", "0E0066", "996600", "330000", "FFCCFF", "FF3A15", "660000"};
constexpr float CASCADE_FADE_TIME = 0.3f;
constexpr int HIGH_FIVE_LENGTH = 5;
constexpr int MULTIPLIED_LINE_LENGTH = 4;
constexpr int GRID_REELS = 6;
constexpr int GRID_ROWS = 4;

// A cell may hold no symbol, so null is accepted and gives false. Bonus symbols and symbols in the
// middle of a mutation are left alone.
bool canAnimate(const Shared<SlotSymbol>& symbol)
{
    return symbol && symbol->hasAnimator() && !symbol->isAnimatorMutating() && !symbol->isBonusSymbol();
}

void playMultiplierSounds(MultiplierPayBoxDisplayModule& multiplierBox)
{
    multiplierBox.playMultiplierFlourishSound();
    multiplierBox.playMultiplierVOSound();
}

} // namespace

void PaylineOutcomeDisplayModule::setupPaylineOutcomes(const List<Shared<SlotOutcome>>& outcomeList)
{
    if (!_controller->payTable)
        return;
    _playedAnimSounds.clear();
    resetPaylineDictionary();
    activeGame = _controller->currentGame();

    int paylineIndex = 0;
    for (const auto& outcome : outcomeList) {
        // An outcome without a payline set ends the setup, so later outcomes in the list get no
        // line.
        if (!paylineSetOf(outcome))
            return;
        if (outcome->getOutcomeType() != SlotOutcome::OUTCOME_TYPE_LINE)
            continue;
        // The index advances for each line win with known reels, even if buildPayline() then draws
        // nothing, so a colour may be passed over.
        if (const auto boxedReels = getWinningReels(outcome, _controller->payTable, paylineSetOf(outcome)))
            buildPayline(outcome, *boxedReels, paylineIndex++);
    }
    _paylineCascadeActive = false;
}

void PaylineOutcomeDisplayModule::resetPaylineDictionary()
{
    // The scene objects are destroyed before the dictionary is cleared, since it is the module's
    // way to reach them.
    for (const auto& payline : drawnPaylines())
        destroy(payline->sceneObject());
    _paylineDisplayDictionary.clear();
}

// Starts all the lines in the same pass and returns without waiting; the done callback comes after
// the pause and the fade. With no line drawn, the failure callback runs before the method returns
// false, and the done callback is not called.
bool PaylineOutcomeDisplayModule::displayPaylineCascade(
    const GenericDelegate& doneCallback, const GenericDelegate& failedCallback)
{
    const auto paylines = drawnPaylines();
    if (paylines.empty()) {
        logError("Something is wrong with the paylines, aborting payline display!");
        if (failedCallback)
            failedCallback();
        return false;
    }

    _paylineCascadeActive = true;
    // The lines drawn answer the wish said as the reels started, before the first line's words replace it.
    retireGoodLuck();
    for (int i = 0; i < paylines.count(); ++i)
        StartCoroutine(paylines[i]->showLineOnly(0, 0, i == 0, paylines.count()));
    StartCoroutine(paylineCascadeFade(PAYLINE_CASCADE_PAUSE_TIME, doneCallback));
    return true;
}

void PaylineOutcomeDisplayModule::playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound)
{
    // The outcome is dereferenced further down, so it must not be null here, although the base
    // method accepts that.
    OutcomeDisplayBaseModule::playOutcome(outcome, isPlayingSound);
    animPlayingCounter = 0;

    const auto line = Payline::find(outcome->getPayLine());
    const auto lineWin = lineWinOf(outcome);
    // If the line, its pay or the game is unknown, nothing is shown, but the wait at the end still
    // runs and the win is reported after the minimum time.
    if (line && lineWin && activeGame) {
        showMessage(Localize::text("line_{0}_pays_{1}", CommonText::formatNumber(lineNumberOf(outcome, *line)),
            amountText(outcome, *lineWin)));
        if (lineWin->symbolMatchCount == HIGH_FIVE_LENGTH)
            _controller->reportAchievement("achievement_high_five");
        if (isPlayingSound && canPlaySymbolSound(lineWin->symbol))
            playLineSounds(getSymbolsInPayLine(outcome, line), *lineWin);
        animateLine(outcome, rowsOf(*line));

        // The animations above do not depend on a drawn line; an outcome whose line was not built
        // still animates its symbols.
        if (const auto payline = _paylineDisplayDictionary.valueOr(outcome)) {
            StartCoroutine(activeGame->onPaylineDisplayed(outcome, *lineWin, payline->color()));
            StartCoroutine(payline->show(0, 0));
        }
    }
    StartCoroutine(waitToFinish());
}

Routine PaylineOutcomeDisplayModule::displayFinish()
{
    if (!_outcome)
        co_return;
    // The game finishes its own part first, then the line hides, and the win is reported last, so
    // the next one does not start over this one.
    if (activeGame)
        co_yield StartCoroutine(activeGame->onPaylineHidden());
    if (const auto payline = _paylineDisplayDictionary.valueOr(_outcome))
        co_yield StartCoroutine(payline->hide());
    handleOutcomeComplete();
}

void PaylineOutcomeDisplayModule::clearOutcome()
{
    // A cascade that ran on would start the loop of wins over the next spin.
    if (_outcome || _paylineCascadeActive)
        StopAllCoroutines();
    _paylineCascadeActive = false;
    resetPaylineDictionary();
    // Comes last because it clears _outcome, which the test at the top needs.
    OutcomeDisplayBaseModule::clearOutcome();
}

std::string PaylineOutcomeDisplayModule::getLogText() const
{
    if (_paylineCascadeActive)
        return "PAYLINE Cascade Showing\n";
    return _outcome ? "PAYLINE Result Displaying " + _outcome->getPayLine() + "\n" : "";
}

// Gives the reels a line win covers, in ascending order, or no value if the line, the pay table or
// its entry is missing. Reels named by the outcome itself take precedence. Otherwise they are
// counted from the paying side: three matches on a line of five positions give 0, 1, 2 from the
// left, and 4, 3, 2 from the right, sorted to 2, 3, 4.
std::optional<List<int>> PaylineOutcomeDisplayModule::getWinningReels(
    const Shared<SlotOutcome>& outcome, const Shared<PayTable>& paytable, const Shared<PaylineSet>& paylineSet)
{
    const auto line = paylineSet && paytable ? Payline::find(outcome->getPayLine()) : nullptr;
    const PayTable::LineWin* lineWin = line ? paytable->lineWins.find(outcome->getWinId()) : nullptr;
    if (!lineWin)
        return std::nullopt;

    List<int> reels = outcome->getLandedReels();
    if (reels.empty()) {
        reels.resize(std::max(0, lineWin->symbolMatchCount));
        const int length = line->positions.count();
        const bool isFromRight = outcome->getPaylineFromRight();
        if (isFromRight ? paylineSet->paysFromRight : paylineSet->paysFromLeft) {
            // The count is limited to the line's length, so a match count larger than the line
            // cannot give a negative or missing position.
            for (int i = 0; i < std::min(reels.count(), length); ++i)
                reels[i] = isFromRight ? length - 1 - i : i;
        }
    }
    // Callers pair the result with boxes and cells by index, so both directions are brought into
    // the same left-to-right order.
    std::ranges::sort(reels);
    return reels;
}

std::optional<List<int>> PaylineOutcomeDisplayModule::getWinningReels(
    const Shared<SlotOutcome>& outcome, const Shared<PayTable>& paytable, const std::string& paylineSet)
{
    return getWinningReels(outcome, paytable, PaylineSet::find(paylineSet));
}

// Marks the winning cells of the whole list in one grid, indexed by reel and then by row from the
// bottom. The grid is at least 6 by 4 and grows with the reels: five reels with a tallest column
// of 7 give 6 by 7. One outcome with an unknown payline discards the whole result.
std::optional<PaylineOutcomeDisplayModule::CellGrid> PaylineOutcomeDisplayModule::getWinningPositions(
    const List<Shared<SlotOutcome>>& outcomeList) const
{
    const auto reelArray = _controller->slotEngine->getReelArray();
    int rowCount = GRID_ROWS;
    for (const auto& reel : reelArray)
        rowCount = std::max(rowCount, reel->visibleSymbols.count());
    CellGrid grid(std::max(GRID_REELS, reelArray.count()), List<bool>(rowCount));

    for (const auto& outcome : outcomeList) {
        const auto line = Payline::find(outcome->getPayLine());
        if (!line) {
            logError("payline should not be null");
            return std::nullopt;
        }
        for (const auto& [reel, row] : winningCellsOf(outcome, rowsOf(*line))) {
            // Cells outside the grid are dropped, since a line's data may name rows that the reels
            // do not show.
            if (grid.hasIndex(reel) && grid[reel].hasIndex(row))
                grid[reel][row] = true;
        }
    }
    return grid;
}

PaylineOutcomeDisplayModule::Symbols PaylineOutcomeDisplayModule::getSetOfWinningSymbols(
    const Shared<SlotOutcome>& outcome)
{
    // An empty payline name is expected for wins of other kinds, so it is not looked up.
    const auto line = outcome->getPayLine().empty() ? nullptr : Payline::find(outcome->getPayLine());
    if (!line)
        return {};

    const auto reelArray = _controller->slotEngine->getReelArray();
    Symbols winning;
    for (const auto& [reel, row] : winningCellsOf(outcome, rowsOf(*line))) {
        // A line counts its reels from the first spotlight reel: with a start index of 2, its reel
        // 1 is reel 3 of the array. addOnce() keeps a symbol that is met again from being listed
        // twice.
        if (const int reelID = _controller->currentGame()->spotlightReelStartIndex + reel; reelArray.hasIndex(reelID))
            addOnce(winning, symbolInRow(reelArray[reelID]->visibleSymbols, row));
    }
    return winning;
}

PaylineOutcomeDisplayModule::Symbols PaylineOutcomeDisplayModule::getSymbolsInPayLine(
    const Shared<SlotOutcome>& outcome, const Shared<Payline>& line) const
{
    Symbols symbols;
    for (const auto& [reel, row] : winningCellsOf(outcome, line->positions)) {
        if (const auto symbol = symbolInRow(columnOf(reel, outcome->layer), row))
            symbols.push_back(symbol);
    }
    return symbols;
}

// Finds how far each box must stretch to cover a tall symbol that the line crosses at one cell.
// The two lists run parallel to boxedReels; over counts cells below the line's row and under
// counts those above it. For a symbol two cells high whose upper cell is on row 1, row 0 is of the
// same kind and not a top, so over is 1 and under is 0.
PaylineOutcomeDisplayModule::BoxExtents PaylineOutcomeDisplayModule::getPaylineBoxOverUnder(
    const Ref<ReelGame>& reelgame, const List<int>& positions, const List<int>& boxedReels, int layer) const
{
    BoxExtents extents{List<int>(boxedReels.size()), List<int>(boxedReels.size())};
    for (int box = 0; box < boxedReels.count(); ++box) {
        // A box that is skipped here, or for want of a symbol or its info, keeps 0 in both lists,
        // so the indices still agree.
        if (!positions.hasIndex(boxedReels[box]))
            continue;
        const int row = positions[boxedReels[box]];
        const Symbols column = columnOf(boxedReels[box], layer);
        const auto winner = symbolInRow(column, row);
        const auto info = winner ? reelgame->findBaseSymbolInfo(winner->name) : nullptr;
        if (!info)
            continue;

        // Compares the base info's name and not the symbol's own, because the parts of one tall
        // symbol may carry different names.
        const auto isOfSameKind = [&](const Shared<SlotSymbol>& symbol) {
            const auto other = symbol ? reelgame->findBaseSymbolInfo(symbol->name) : nullptr;
            return other && other->name == info->name;
        };
        // Looks no further than the symbol's height less one, so a symbol one cell high never
        // stretches its box.
        for (int step = 1; step < info->cellsHigh; ++step) {
            // A top of the same kind below the line belongs to another symbol stacked underneath,
            // so it is not counted; a bottom above the line is treated likewise.
            if (const auto below = symbolInRow(column, row - step); isOfSameKind(below) && !below->isTop())
                ++extents.over[box];
            if (const auto above = symbolInRow(column, row + step); isOfSameKind(above) && !above->isBottom())
                ++extents.under[box];
        }
    }
    return extents;
}

// Gives the line's rows counted from the bottom. Independent reels that are not hybrid number them
// the other way, so each is flipped within its reel's visible count: row 0 of 4 becomes row 3, and
// row 3 becomes row 0.
List<int> PaylineOutcomeDisplayModule::rowsOf(const Payline& line) const
{
    List<int> rows = line.positions;
    const auto& engine = _controller->slotEngine;
    if (const auto reelSet = engine->reelSetData(); reelSet->isIndependentReels && !reelSet->isHybrid) {
        const auto reelArray = engine->getReelArray();
        for (int reel = 0; reel < rows.count(); ++reel)
            rows[reel] = engine->getVisibleSymbolsCountAt(reelArray, reel, -1) - rows[reel] - 1;
    }
    return rows;
}

// Pairs each winning reel with its row: rows 1, 0, 2 with winning reels 0 and 1 give the cells (0,
// 1) and (1, 0). An outcome without a known win gives no cells, and a reel beyond the line's
// positions is left out.
List<PaylineOutcomeDisplayModule::Cell> PaylineOutcomeDisplayModule::winningCellsOf(
    const Shared<SlotOutcome>& outcome, const List<int>& rows) const
{
    List<Cell> cells;
    for (const int reel :
        getWinningReels(outcome, _controller->payTable, paylineSetOf(outcome)).value_or(List<int>())) {
        if (rows.hasIndex(reel))
            cells.push_back({reel, rows[reel]});
    }
    return cells;
}

PaylineOutcomeDisplayModule::Symbols PaylineOutcomeDisplayModule::columnOf(int reel, int layer) const
{
    const auto& engine = _controller->slotEngine;
    // The reel is relative to the spotlight start, so callers must not add that offset themselves.
    // Outside the array the column is empty, which symbolInRow() turns into null.
    const int reelID = _controller->currentGame()->spotlightReelStartIndex + reel;
    return engine->getReelArray().hasIndex(reelID) ? engine->getVisibleSymbolsAt(reelID, layer) : Symbols();
}

List<Ref<PaylineScript>> PaylineOutcomeDisplayModule::drawnPaylines() const
{
    List<Ref<PaylineScript>> paylines = _paylineDisplayDictionary.values();
    // Returns a list of its own with null entries removed, so callers may use each line without a
    // test and change the dictionary meanwhile.
    std::erase(paylines, nullptr);
    return paylines;
}

void PaylineOutcomeDisplayModule::buildPayline(
    const Shared<SlotOutcome>& outcome, const List<int>& boxedReels, int paylineIndex)
{
    // The lookup is dereferenced unchecked: the caller must have had a value from
    // getWinningReels(), which proves that the line exists.
    const List<int> positions = rowsOf(*Payline::find(outcome->getPayLine()));
    if (positions.empty())
        return;
    const BoxExtents extents = getPaylineBoxOverUnder(activeGame, positions, boxedReels, outcome->layer);
    // The colours wrap around after the fifty in the table, so index 50 takes the first again.
    const Color color = CommonColor::colorFromHex(COLOR_TABLE[paylineIndex % std::size(COLOR_TABLE)]);

    const auto payline = instantiate(Templates::load(RESOURCE_PATH))->component<PaylineScript>();
    payline->init(positions, boxedReels, extents.over, extents.under, color, activeGame, paylineIndex, outcome->layer);
    // A line may be destroyed during its own init(). It is then not recorded, and the rest of the
    // module treats the outcome as one without a line.
    if (!payline->wasDestroyed())
        _paylineDisplayDictionary.set(outcome, payline);
}

// The callback is taken by value because the coroutine resumes long after its caller has returned,
// when a reference could be dead.
Routine PaylineOutcomeDisplayModule::paylineCascadeFade(float pause, GenericDelegate doneCallback)
{
    co_yield RuxoWaitForSeconds(pause);
    // The lines are fetched after the pause, so the list is the one that stands now and not the
    // one from the start.
    for (const auto& payline : drawnPaylines())
        StartCoroutine(payline->hideLineOnly());
    // Waits a fixed time and not for the hiding coroutines themselves, so a longer fade would
    // overlap what the callback starts.
    co_yield RuxoWaitForSeconds(CASCADE_FADE_TIME);

    // Cleared before the callback, which may start the first single win; the log text would
    // otherwise still tell of a cascade.
    _paylineCascadeActive = false;
    if (doneCallback)
        doneCallback();
}

// Looks the line up by key in the outcome's payline set. If the set or the key is missing, it logs
// an error and falls back to the game's initial number, so the message can still be shown.
// activeGame must be set, as playOutcome() checks.
int PaylineOutcomeDisplayModule::lineNumberOf(const Shared<SlotOutcome>& outcome, const Payline& line) const
{
    const auto set = paylineSetOf(outcome);
    if (!set)
        logError("Can't find payline set to get line number.");
    else if (const int* number = set->payLines.find(line.keyName))
        return *number;
    else
        logError("Payline " + line.keyName + " isn't defined in the Payline set " + set->keyName);
    return activeGame->initialWaysLinesNumber;
}

void PaylineOutcomeDisplayModule::playLineSounds(const Symbols& symbolsOnLine, const PayTable::LineWin& lineWin)
{
    const auto game = ReelGame::activeGame();
    const auto multiplierBox = activeGame->sceneObject()->component<MultiplierPayBoxDisplayModule>();
    // The game's own replacement goes before the rest, so none of the sounds below plays with it.
    if (game && game->needsToOverridePaylineSounds(symbolsOnLine)) {
        game->playOverridenPaylineSounds(symbolsOnLine);
    } else if (containsText(lineWin.symbol, "M")) {
        playMajorSounds(lineWin.symbol, multiplierBox);
    } else {
        Audio::play(Audio::soundMap("symbol_animation_" + lineWin.symbol));
        if (multiplierBox && lineWin.symbolMatchCount == MULTIPLIED_LINE_LENGTH)
            playMultiplierSounds(*multiplierBox);
    }
    // Recorded whichever branch has played, so canPlaySymbolSound() refuses the other wins until
    // the next setup clears the record.
    _playedAnimSounds += "," + lineWin.symbol;
}

void PaylineOutcomeDisplayModule::playMajorSounds(
    const std::string& symbol, const Ref<MultiplierPayBoxDisplayModule>& multiplierBox)
{
    const std::string gameKey = GameState::gameKey();
    const std::string soundKey = Audio::soundMap("symbol_animation_" + symbol);
    // Plays in addition to the sound chosen below, while the chain that follows picks a single
    // branch.
    if (containsText(gameKey, "gen07") && symbol == "M1")
        Audio::play("SymbolM1Unicorn");

    if (containsText(gameKey, "ani03")) {
        Audio::play(soundKey + "_Mobile");
        Audio::play(soundKey + "VOStagger_Mobile");
    } else if (GameState::isDeprecatedMultiSlotBaseGame() && symbol == "WM") {
        Audio::play(Audio::soundMap("symbol_animation_M1"));
    } else if (!multiplierBox) {
        Ref<PlayingAudio> sound;
        if (FreeSpinGame::instance())
            sound = Audio::play(Audio::soundMap("freespin_symbol_animation_" + symbol));
        // A free spins sound is preferred, and the ordinary one steps in if it gave no playing
        // audio. This branch alone notes the sound's length and adds the ambience.
        followSymbolSound(sound ? sound : Audio::play(soundKey), symbol);
    } else if (!soundKey.empty() && multiplierBox->shouldPlaySymbolPaylineVOs) {
        Audio::play(soundKey);
    } else {
        playMultiplierSounds(*multiplierBox);
    }
}

void PaylineOutcomeDisplayModule::animateLine(const Shared<SlotOutcome>& outcome, const List<int>& rows)
{
    List<Vec3> animated;
    for (const auto& [reel, row] : winningCellsOf(outcome, rows)) {
        const int reelID = activeGame->spotlightReelStartIndex + reel;
        // Cells under a wild overlay are not animated, and so do not hold up the end of the win.
        if (activeGame->engine->isCellUnderWildOverlay(reelID, row))
            continue;
        // A cascade view replaces the reel's symbols for this column. If it has nothing in the
        // row, the cell is skipped and the reel is not tried.
        if (const Symbols clone = tumbleCloneOf(activeGame, reelID); !clone.empty()) {
            if (const auto cloned = symbolInRow(clone, row))
                animateAndWait(cloned);
            continue;
        }

        const auto symbol = symbolInRow(columnOf(reel, outcome->layer), row);
        // Parts of one large symbol share a position id, so a line that crosses it on several
        // reels animates it once.
        if (!canAnimate(symbol) || animated.contains(symbol->getSymbolPositionId()))
            continue;
        // Asked before the animation starts, since that may replace the symbol in the cell. The
        // cell is therefore read again afterwards, and the symbol found there is checked anew
        // before it is animated.
        const bool willSplit = symbol->needsToRepeatAnimationCall();
        animated.push_back(symbol->getSymbolPositionId());
        animateAndWait(symbol);

        if (const auto part = symbolInRow(columnOf(reel, outcome->layer), row); willSplit && canAnimate(part))
            part->animateOutcome({this, &PaylineOutcomeDisplayModule::onAnimDone});
    }
}

void PaylineOutcomeDisplayModule::setLinesVisible(bool isVisible)
{
    for (const auto& payline : drawnPaylines()) {
        for (const auto& renderer : {payline->lineOnlyMeshFilter, payline->meshFilter}) {
            // Either renderer may be missing, so each is tested on its own and the other is still
            // switched.
            if (renderer)
                renderer->setEnabled(isVisible);
        }
    }
}

} // namespace casino
