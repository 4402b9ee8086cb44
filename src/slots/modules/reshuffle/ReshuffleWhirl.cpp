/*
 * Drives a reshuffle as a small state machine that a derived class fills in. keepArrangement
 * stores the target and sets STARTING; each call of play then does one step: note the cells, pick
 * up, land the wilds, land the others, finish. The derived class supplies pickUp, landSymbol and
 * finish, and the helpers here do the bookkeeping. A piece is filed both in the list of flying
 * pieces and under its server name, by which a landing finds it.
 */
#include "slots/modules/reshuffle/ReshuffleWhirl.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float WILD_GAP = 0.3f;

} // namespace

ReshuffleWhirl::ReshufflePiece::ReshufflePiece(
    Shared<SlotSymbol> symbol, Ref<SceneObject> bottom, float forceTimePassed)
    : symbol(std::move(symbol))
    , timePassed(forceTimePassed)
{
    // The member is meant, since the parameter of the same name has been moved from. A symbol
    // without a scene object still makes a piece, with symbolGO left null.
    symbolGO = this->symbol->sceneObject();
    if (!symbolGO)
        return;
    // Keeps the symbol where it is seen while the centre becomes its parent. The local position
    // read below is therefore measured from the centre, which the circling relies on.
    symbolGO->transform()->setParent(bottom->transform(), Keep::World);
    CommonSceneObject::setLayerRecursively(symbolGO, Layers::ID_SLOT_OVERLAY);
    startingPosition = symbolGO->transform()->localPosition();
}

ReshuffleWhirl::ReshufflePiece::~ReshufflePiece() = default;

bool ReshuffleWhirl::ReshufflePiece::isWild() const
{
    return symbol->serverName().find("TW") != std::string::npos;
}

ReshuffleWhirl::ReshuffleWhirl(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels)
    : bottom(std::move(bottom))
    , gameReels(std::move(gameReels))
{
    // Through the member again, as the parameter is empty after the move. Kept so that a derived
    // class can put the centre back when it finishes.
    startingBottomPosition = this->bottom->transform()->localPosition();
    // The first reel sets the row count for the whole table; on a taller reel the extra rows are
    // not noted.
    const int rows = this->gameReels.empty() ? 0 : this->gameReels[0]->visibleSymbols.count();
    symbolPositions.assign(this->gameReels.count(), List<SymbolPosition>(rows));
    reset();
}

ReshuffleWhirl::~ReshuffleWhirl() = default;

void ReshuffleWhirl::reset()
{
    reshuffleStage = 0;
    reshuffleState = ReshuffleStates::RESTING;
    reshufflePieces = {};
}

void ReshuffleWhirl::setLayerOfVisibleSymbols(const List<Shared<SlotReel>>& reels, int layer)
{
    for (const Shared<SlotReel>& reel : reels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (const Ref<SceneObject> shown = symbol->sceneObject())
                CommonSceneObject::setLayerRecursively(shown, layer, -1);
        }
    }
}

bool ReshuffleWhirl::isWildCell(const std::string& name)
{
    return name.find(WILD_MARKER) != std::string::npos;
}

void ReshuffleWhirl::keepArrangement(SymbolMatrix newSymbolMatrix)
{
    reshuffleState = ReshuffleStates::STARTING;
    finalSymbolPositions = std::move(newSymbolMatrix);
    // The arrangement lists a reel from the bottom, while the landings count rows from the top: A,
    // B, C becomes C, B, A.
    for (List<std::string>& reel : finalSymbolPositions)
        std::reverse(reel.begin(), reel.end());
}

void ReshuffleWhirl::startMoving()
{
    for (int reel = 0; reel < gameReels.count() && reel < symbolPositions.count(); ++reel) {
        const Shared<SlotReel>& slotReel = gameReels[reel];
        const int rows = std::min(slotReel->visibleSymbols.count(), symbolPositions[reel].count());
        // Notes where each visible row sits in its reel's full symbol list, before pieces move. If
        // the visible part begins at index 2, rows 0, 1 and 2 store 2, 3 and 4. reseat later finds
        // its cell by this.
        for (int row = 0; row < rows; ++row)
            symbolPositions[reel][row] = {slotReel->symbolList.indexOf(slotReel->visibleSymbols[row]), slotReel};
    }
    isSpinning = true;
    reshuffleState = ReshuffleStates::MOVING;
}

void ReshuffleWhirl::filePiece(const Shared<ReshufflePiece>& piece)
{
    reshufflePieces.push_back(piece);
    // Several pieces may share a name, so each name has a list. takePieceFor removes a piece from
    // here only; the landing code has to take it out of reshufflePieces itself.
    nameToReshufflePieceList[piece->symbol->serverName()].push_back(piece);
}

void ReshuffleWhirl::advanceState()
{
    // The stage has to be raised before this is called, since it alone decides between another
    // moving step and the finish.
    reshuffleState = static_cast<float>(reshuffleStage) < NUMBER_OF_RESHUFFLE_STEPS ? ReshuffleStates::MOVING
                                                                                    : ReshuffleStates::FINISHING;
}

Routine ReshuffleWhirl::play()
{
    switch (reshuffleState) {
    case ReshuffleStates::RESTING:
        co_return;
    case ReshuffleStates::STARTING:
        startMoving();
        co_return;
    case ReshuffleStates::MOVING:
        // pickUp has to raise the stage itself, whereas the two landing stages are raised here.
        if (reshuffleStage == 0) {
            co_yield RoutineRunner::instance()->StartCoroutine(pickUp());
        } else if (reshuffleStage == 1) {
            co_yield RoutineRunner::instance()->StartCoroutine(landWilds(WILD_GAP));
            // landWilds returns one gap after it starts the last wild, so this wait gives the
            // drops time to end before the others begin.
            co_yield RuxoWaitForSeconds(wildsSettlingSeconds());
            reshuffleStage = 2;
        } else if (reshuffleStage == 2) {
            co_yield RoutineRunner::instance()->StartCoroutine(landOthers(secondsBetweenLandings()));
            reshuffleStage = 3;
        }
        advanceState();
        co_return;
    case ReshuffleStates::FINISHING:
        // finish has to set RESTING, or a caller that loops on the state would run it again.
        co_yield RoutineRunner::instance()->StartCoroutine(finish());
        co_return;
    }
}

Routine ReshuffleWhirl::landWilds(float gapSeconds)
{
    playWildsFlyingInSound();
    const int reels = std::min<int>(finalSymbolPositions.count(), MOST_WHIRLED_REELS);
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < MOST_WILD_ROWS && row < finalSymbolPositions[reel].count(); ++row) {
            // A copy, because landing the symbol appends the used marker to this cell.
            const std::string name = finalSymbolPositions[reel][row];
            if (!isWildCell(name))
                continue;
            playLandingSoundOfWild();
            // Started without waiting for it, so only the gap separates two landings and their
            // drops may overlap.
            RoutineRunner::instance()->StartCoroutine(landSymbol(name, reel, row));
            co_yield RuxoWaitForSeconds(gapSeconds);
        }
    }
}

Routine ReshuffleWhirl::landOthers(float gapSeconds)
{
    const int reels = std::min<int>(finalSymbolPositions.count(), MOST_WHIRLED_REELS);
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < finalSymbolPositions[reel].count(); ++row) {
            // A landed wild keeps its marker under the used one, so it is never landed twice.
            const std::string name = finalSymbolPositions[reel][row];
            if (isWildCell(name))
                continue;
            RoutineRunner::instance()->StartCoroutine(landSymbol(name, reel, row));
            co_yield RuxoWaitForSeconds(gapSeconds);
        }
    }
}

void ReshuffleWhirl::refreshReels()
{
    for (const Shared<SlotReel>& reel : gameReels)
        reel->refreshVisibleSymbols();
}

Shared<ReshuffleWhirl::ReshufflePiece> ReshuffleWhirl::takePieceFor(
    const std::string& symbolName, int reelID, int symbolID)
{
    // No list means that no symbol of this name was picked up; an empty one means that they have
    // all landed. Either way the result is null and the cell keeps its name unmarked, so callers
    // have to check.
    List<Shared<ReshufflePiece>>* pieces = nameToReshufflePieceList.find(symbolName);
    if (!pieces) {
        logError("We never picked up the piece that should be landing here, expecting to find " + symbolName);
        return nullptr;
    }
    if (pieces->empty()) {
        logError("We used up more of the " + symbolName + "pieces than we picked up");
        return nullptr;
    }
    // Pieces of the same name land in the order in which they were picked up.
    const Shared<ReshufflePiece> piece = pieces->takeAt(0);
    // Appended rather than replacing the name, so isWildCell still matches a wild that has landed.
    finalSymbolPositions[reelID][symbolID] += USED_MARKER;
    return piece;
}

void ReshuffleWhirl::reseat(const Shared<ReshufflePiece>& piece, int reelID, int symbolID)
{
    // The cell comes from the table that startMoving filled, not from the reel's present symbols,
    // which change as pieces land.
    const SymbolPosition& cell = symbolPositions[reelID][symbolID];
    piece->symbol->changeSymbolReel(cell.index, cell.reel);
    piece->symbol->refreshSymbol(0, false);
    // Symbol and reel refer to each other, so both sides are set: the symbol got its reel and
    // index above, and the reel's slot gets the symbol here.
    cell.reel->setSpecficSymbol(cell.index, piece->symbol);
    // Fetched again, as the refresh may have given the symbol another scene object.
    piece->symbolGO = piece->symbol->sceneObject();
}

Routine ReshuffleWhirl::dropTweens(Shared<ReshufflePiece> piece, Vec3 from, Vec3 to, float time)
{
    const Ref<SceneObject> shown = piece->symbolGO;
    if (shown) {
        // Placed at the target first, because the tween runs from the given point back to where
        // the object stands.
        shown->transform()->setPosition(to);
        Tween::moveFrom(shown, from, {.time = time, .ease = Ease::OutQuad});
        const float turned = shown->transform()->eulerAngles().z;
        // Undoes the remaining turn: at 90 degrees this is (270 / 360 - 1) * 360 = -90, which
        // leaves the symbol upright.
        Tween::rotateBy(shown, Axes::z(((360 - turned) / 360 - 1) * 360), {.time = time, .ease = Ease::Linear});
        // Brings back the size of symbols that were shrunk during the whirl.
        Tween::scaleTo(shown, Vec3::one(), {.time = time, .ease = Ease::OutQuad, .local = true});
    }
    // Waits even when there is nothing to show, so the caller's timing stays the same.
    co_yield RuxoWaitForSeconds(time);
}

Ref<SceneObject> ReshuffleWhirl::turnWild(const Shared<ReshufflePiece>& piece)
{
    const Shared<SlotSymbol>& symbol = piece->symbol;
    // mutateTo changes the name, so the old one is saved first and kept as the debug name.
    const std::string oldName = symbol->name;
    // The old scene object goes back to the reel layer before the change, while the symbol still
    // holds it.
    if (const Ref<SceneObject> before = symbol->sceneObject())
        CommonSceneObject::setLayerRecursively(before, Layers::ID_SLOT_REELS);
    symbol->mutateTo(WILD_SYMBOL, {}, true, false, false);
    symbol->debugName = oldName;
    // The wild has its own scene object, so the piece is pointed at it and it is lifted to the
    // overlay. The result is null if the symbol has none.
    piece->symbolGO = symbol->sceneObject();
    if (piece->symbolGO)
        CommonSceneObject::setLayerRecursively(piece->symbolGO, Layers::ID_SLOT_OVERLAY);
    return piece->symbolGO;
}

} // namespace casino
