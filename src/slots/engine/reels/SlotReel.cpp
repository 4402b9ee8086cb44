// The reel's strip and the symbols that it shows. Motion and layout are in SlotReelMotion.cpp.

#include "slots/engine/reels/SlotReel.h"

#include "platform/engine/Random.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

SlotReel::SlotReel(Ref<ReelGame> reelGame, Ref<SceneObject> reelRoot)
    : reelGame(std::move(reelGame))
    , reelRoot(std::move(reelRoot))
{
}

Shared<SlotEngine> SlotReel::engine() const
{
    return reelGame->engine;
}

Ref<SceneObject> SlotReel::getReelSceneObject() const
{
    return reelRoot;
}

// Ids count from 1 and raw ids from 0. For an independent cell the column alone is not enough, so
// the engine works out the place from column, row and layer.
int SlotReel::getRawReelID(bool isIndpendentSequentialIndex) const
{
    if (!isIndependentCell || !engine())
        return reelID - 1;
    return engine()->getRawReelID(reelID - 1, position(), layer, isIndpendentSequentialIndex);
}

int SlotReel::reelSyncedTo() const
{
    const Shared<ReelStrip> strip = stripInUse();
    return strip ? strip->reelSyncedTo : -1;
}

void SlotReel::setBufferSymbolAmount()
{
    // The top part of the tallest symbol must have a slot while only its last row is in view.
    int buffer = 1;
    for (const auto& info : reelGame->symbolTemplates)
        buffer = std::max(buffer, SymbolName(info->name).height);

    // A count of 0 or more set by the game wins over the computed one, so 0 means no buffer at
    // all.
    _bufferSymbols = reelGame->bufferSymbolCount >= 0 ? reelGame->bufferSymbolCount : buffer;
    numberOfBottomBufferSymbols = _bufferSymbols;
}

void SlotReel::setReelDataWithoutRefresh(const Shared<ReelData>& data, int newReelID, int reelLayer)
{
    // A reel that has no symbols yet starts with the head of its strip in view. A cell that spins alone starts one
    // step further down for each row above it, so that a column of them reads as its strip, not one symbol repeated.
    if (!reelData)
        reelPosition = data->visibleSymbols - 1 + data->position;
    reelData = data;
    reelID = newReelID;
    layer = reelLayer;
}

// An empty symbol list answers first, so a reel without data never gets as far as reading
// reelData. Strips are compared by identity, not by content.
bool SlotReel::needsRefresh() const
{
    return symbolList.empty() || visibleSymbols.count() != visibleCount() || shownStrip != reelData->reelStrip;
}

void SlotReel::refreshReelWithReelData(bool hasReplacementSymbolDataReady)
{
    isReplacementDataReady = hasReplacementSymbolDataReady;
    // A spent replacement has to go before stripInUse() is asked below, or the old strip would be
    // shown again.
    if (isReplacementStripSpent)
        replacementStrip = nullptr;
    // This notes the data's own strip even while a replacement is showing, because needsRefresh()
    // compares against the data.
    shownStrip = reelData->reelStrip;

    updateSymbolList(stripInUse());
    cleanClobberedSymbols();
}

void SlotReel::setReplacementStrip(const Shared<ReelStrip>& strip)
{
    replacementStrip = strip;
    // On a reel that is already stopping, the stop under way counts as the strip's next stop, so
    // the following spin drops it. Otherwise stopReelSpin() marks it as spent.
    isReplacementStripSpent = isStopping();
}

Shared<ReelStrip> SlotReel::stripInUse() const
{
    return replacementStrip || !reelData ? replacementStrip : reelData->reelStrip;
}

const List<std::string>& SlotReel::reelSymbols() const
{
    static const List<std::string> noSymbols;
    const Shared<ReelStrip> strip = stripInUse();
    return strip ? strip->symbols : noSymbols;
}

int SlotReel::wrapIndex(int stripIndex) const
{
    const Shared<ReelStrip> strip = stripInUse();
    return strip ? strip->wrapIndex(stripIndex) : 0;
}

// The bottom visible slot maps to reelPosition, and slots further up to lower indexes. With 3
// visible cells, a buffer of 2 and position 10, slot 4 gives 10, slot 2 gives 8 and slot 0 gives
// 6. The result may lie off the strip; nameAt() wraps it.
int SlotReel::stripIndexOfSlot(int slot) const
{
    return reelPosition - (visibleCount() - 1) + slot - _bufferSymbols;
}

std::string SlotReel::nameAt(const Shared<ReelStrip>& strip, int stripIndex) const
{
    if (!strip)
        return {};
    // Overrides are looked up by wrapped index, so one entry holds on each turn of the strip.
    const std::string* overriding = symbolOverrides.find(strip->wrapIndex(stripIndex));
    return overriding ? *overriding : strip->symbolAt(stripIndex);
}

std::string SlotReel::getReelSymbolAtIndex(int stripIndex) const
{
    return nameAt(stripInUse(), stripIndex);
}

std::string SlotReel::getReelSymbolAtWrappedIndex(int stripIndex) const
{
    return getReelSymbolAtIndex(stripIndex);
}

std::string SlotReel::getNextSymbolName(int reelHeight)
{
    // For a height of 3 and a count of 0, the first call asks for row 3, just above rows 0 to 2,
    // and the next for row 4.
    return getSpecificSymbolName(reelHeight + newSymbolsGrabbed++);
}

std::string SlotReel::getSpecificSymbolName(int row) const
{
    return getReplacedSymbolName(getReelSymbolAtIndex(reelPosition - row));
}

List<std::string> SlotReel::getReelStopSymbolNamesAt(int stopIndex) const
{
    List<std::string> names;
    for (int row = 0; row < visibleCount(); ++row)
        names.push_back(getReplacedSymbolName(getReelSymbolAtIndex(stopIndex - row)));
    return names;
}

// Before a stop is set, the engine is asked where this reel will land. Once hasStop is set or the
// reel rests, and also if the engine answers with a negative index, reelStopIndex is used.
List<std::string> SlotReel::getFinalReelStopsSymbolNames()
{
    const bool isStopKnown = hasStop || isStopped();
    const int stop = isStopKnown ? -1 : engine()->getStopIndexForReel(this);
    return getReelStopSymbolNamesAt(stop < 0 ? reelStopIndex : stop);
}

void SlotReel::setReplacementSymbolMap(const ReplacementMap& normal, const ReplacementMap& mega)
{
    normalReplacementSymbolMap = normal;
    megaReplacementSymbolMap = mega;
    isReplacementDataReady = true;
}

// Slots whose name the new maps leave alone are not set up again. The others are given their
// unreplaced name, since setUpSlot() passes the maps along with it.
void SlotReel::setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega)
{
    setReplacementSymbolMap(normal, mega);
    for (int slot = 0; slot < symbolList.count(); ++slot) {
        const std::string name = symbolList[slot]->serverName();
        if (getReplacedSymbolName(name) != name)
            setUpSlot(slot, name);
    }
    layOut();
}

std::string SlotReel::getReplacedSymbolName(const std::string& symbolName) const
{
    return SlotSymbol::getReplacedName(symbolName, normalReplacementSymbolMap, megaReplacementSymbolMap);
}

// Positions are strip indexes from 0, not rows. Symbols already in their slots keep their names
// until they are set up from the strip again.
void SlotReel::setWildMutations(const std::string& symbolName, const List<int>& stripPositions)
{
    for (const int stripIndex : stripPositions)
        symbolOverrides.set(stripIndex, symbolName);
}

void SlotReel::clearSymbolOverrides()
{
    symbolOverrides.clear();
}

List<Shared<SlotSymbol>> SlotReel::visibleSymbolsBottomUp() const
{
    return {visibleSymbols.rbegin(), visibleSymbols.rend()};
}

void SlotReel::refreshVisibleSymbols()
{
    // A list that has not been filled yet is shorter than its buffers, and the limit of 0 then
    // gives an empty window.
    const int count = std::max(symbolList.count() - _bufferSymbols - numberOfBottomBufferSymbols, 0);
    visibleSymbols.resize(count);
    for (int row = 0; row < count; ++row)
        visibleSymbols[row] = symbolList[_bufferSymbols + row];
}

void SlotReel::resizeSymbolList()
{
    setBufferSymbolAmount();
    const int count = _bufferSymbols + visibleCount() + numberOfBottomBufferSymbols;
    // Surplus symbols hand back what they display before they are dropped.
    while (symbolList.count() > count)
        symbolList.takeAt(symbolList.count() - 1)->cleanUp();
    while (symbolList.count() < count)
        symbolList.push_back(makeShared<SlotSymbol>(reelGame));
    refreshVisibleSymbols();
}

void SlotReel::setUpSlot(int slot, const std::string& name)
{
    symbolList[slot]->setupSymbol(
        name, slot, this, normalReplacementSymbolMap, megaReplacementSymbolMap, true, isReplacementDataReady);
}

void SlotReel::showStrip(const Shared<ReelStrip>& strip)
{
    reelPosition = strip ? strip->wrapIndex(reelPosition) : 0;
    // The stop follows the position only at rest. A change of strip in mid-spin must not move the
    // target that the reel is heading for.
    if (isStopped())
        reelStopIndex = reelPosition;
    for (int slot = 0; slot < symbolList.count(); ++slot)
        setUpSlot(slot, nameAt(strip, stripIndexOfSlot(slot)));
}

void SlotReel::showStripAtPosition()
{
    showStrip(stripInUse());
    layOut();
}

void SlotReel::setSymbolsToReelStripIndex(const Shared<ReelStrip>& strip, int stripIndex)
{
    reelPosition = stripIndex;
    updateSymbolList(strip);
}

// The list is resized first because stripIndexOfSlot() depends on the buffer size that resizing
// sets. Without a strip the position becomes 0 and the slots get empty names.
void SlotReel::updateSymbolList(const Shared<ReelStrip>& strip, bool refresh)
{
    resizeSymbolList();
    showStrip(strip);
    if (refresh)
        layOut();
}

// The position on the strip stays as it was, so the names shown need not match the strip at
// reelPosition. An empty list of names changes no symbol.
void SlotReel::setSymbolsRandomly(const List<std::string>& names)
{
    for (int slot = 0; slot < symbolList.count() && !names.empty(); ++slot)
        setUpSlot(slot, names[Random::range(0, names.count())]);
    layOut();
}

// Swaps the object in the list alone: visibleSymbols holds the earlier one until
// refreshVisibleSymbols() runs. The index counts from the top of the upper buffer.
void SlotReel::setSpecficSymbol(int index, const Shared<SlotSymbol>& symbol)
{
    symbolList[index] = symbol;
}

void SlotReel::splitLargeSymbols()
{
    for (int slot = 0; slot < symbolList.count(); ++slot) {
        if (SlotSymbol::isLargeSymbolPartFromName(symbolList[slot]->name))
            setUpSlot(slot, getSingleCellName(symbolList[slot]->name));
    }
    layOut();
}

// The filler is drawn at random, so two calls for the same part may differ. If the strip has
// nothing but special symbols and large parts, the part's own name comes back unchanged.
std::string SlotReel::getSingleCellName(const std::string& partName) const
{
    const SymbolName plain = SymbolName(partName).withMarker("").asSingleCell();
    if (reelGame->findSymbolInfo(plain.stem, false))
        return plain.text();

    // Nothing that could be taken for part of a win or of a bonus.
    List<std::string> fillers;
    for (const std::string& name : reelSymbols()) {
        const bool isSpecial = SlotSymbol::isWildSymbolFromName(name) || SlotSymbol::isBonusSymbolFromName(name)
            || SlotSymbol::isScatterSymbolFromName(name);
        if (!isSpecial && !SlotSymbol::isLargeSymbolPartFromName(name))
            fillers.push_back(name);
    }
    return fillers.empty() ? partName : fillers[Random::range(0, fillers.count())];
}

void SlotReel::cleanClobberedSymbols(bool isStripCut)
{
    // The slots are judged before one is changed, so each verdict rests on the list as it came in.
    List<int> clobbered;
    for (int slot = 0; slot < symbolList.count(); ++slot) {
        if (!isPartOfWholeSymbol(slot, isStripCut))
            clobbered.push_back(slot);
    }
    for (const int slot : clobbered)
        setUpSlot(slot, getSingleCellName(symbolList[slot]->name));
    if (!clobbered.empty())
        layOut();
}

// Checks that the other rows of a tall symbol stand where this part expects them. Row 2 of 3 in
// slot 4 looks for rows 1 to 3 in slots 3 to 5. Rows below the end of the list are taken as
// present, and a symbol one cell high always passes.
bool SlotReel::isPartOfWholeSymbol(int slot, bool isStripCut) const
{
    const SymbolName part(symbolList[slot]->serverName());
    for (int row = 1; row <= part.height && part.height > 1; ++row) {
        const int partSlot = slot + row - part.row;
        // The parts above the list are still to come, unless the reel has jumped to another place on its strip.
        if (partSlot < 0 && isStripCut)
            return false;
        if (symbolList.hasIndex(partSlot)
            && SymbolName(symbolList[partSlot]->serverName()).sizedStem() != part.partAt(row, part.column).sizedStem())
            return false;
    }
    return true;
}

void SlotReel::cleanUpSymbols()
{
    for (const auto& symbol : List<Shared<SlotSymbol>>(symbolList))
        symbol->cleanUp();
}

// Each name is logged once per reel, as the same strip symbol would otherwise fill the log on each
// pass.
void SlotReel::reportUnknownSymbol(const std::string& name)
{
    if (reportedUnknownSymbols.contains(name))
        return;
    reportedUnknownSymbols.push_back(name);
    logError("SlotReel: the game has no template for the symbol " + name);
}

} // namespace casino
