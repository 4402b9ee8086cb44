/*
 * Keeps one layer's reels and stops, and answers lookups by column and row. Assigning a reel set
 * builds nothing; the reel lookups go through grid(), which rebuilds after a change once both a
 * set and a game are present. An outcome fills the stop dictionary and the symbol replacements,
 * and a stopping reel reads its stop back from that dictionary. Subclasses override the virtual
 * lookups and setters to change where reels and stops come from.
 */
#include "slots/engine/layers/ReelLayer.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

void ReelLayer::describe(Description<ReelLayer>& type)
{
    type.field("parent", &ReelLayer::parent)
        .field("reelRoots", &ReelLayer::reelRoots)
        .field("layer", &ReelLayer::layer)
        .field("symbolVerticalSpacing", &ReelLayer::symbolVerticalSpacing);
}

void ReelLayer::copySettingsOf(const ReelLayer& other)
{
    parent = other.parent;
    reelRoots = other.reelRoots;
    layer = other.layer;
    reelGame = other.reelGame;
    symbolVerticalSpacing = other.symbolVerticalSpacing;
    // Marks this layer for a rebuild, so it makes its own reels on first use; the starting index
    // is not carried over.
    setReelSetData(other.reelSetData());
}

void ReelLayer::setReelSetData(Shared<ReelSetData> data)
{
    m_reelSetData = std::move(data);
    refreshReelSets = true;
}

ReelGrid& ReelLayer::grid()
{
    // Without a set or a game the flag stays raised, so a later call builds the reels.
    if (!refreshReelSets || !m_reelSetData || !reelGame)
        return m_grid;

    // Lowered before the build, so a lookup made while the reels refresh gets the grid instead of
    // starting another build.
    refreshReelSets = false;
    m_grid.assign(*m_reelSetData, reelRoots, layer,
        {this, [this]() -> Shared<SlotReel> { return makeShared<SpinReel>(reelGame); }});
    for (const auto& reel : Reels(m_grid.reels())) {
        reel->isLayeringOverlappingSymbols = reelGame->isLayeringOverlappingSymbols;
        reel->refreshReelWithReelData(hasReplacementSymbolDataReady);
    }
    // The assignment above numbers the reels afresh, so the shift is added again and the columns
    // are regrouped by the new ids.
    if (m_startingIndex != 0) {
        for (const auto& reel : m_grid.reels())
            reel->reelID += m_startingIndex;
        m_grid.arrangeColumns();
    }
    return m_grid;
}

const ReelLayer::Reels& ReelLayer::getReelArray()
{
    return grid().reels();
}

ReelLayer::Reels ReelLayer::getAllReels()
{
    if (!grid().isIndependent())
        return getReelArray();

    // Gathered column by column, which leaves out cells whose id is below 1.
    Reels cells;
    for (const Reels& column : independentReelArray())
        cells.append(column);
    return cells;
}

const List<ReelLayer::Reels>& ReelLayer::independentReelArray()
{
    return grid().columns();
}

void ReelLayer::populateIndependentReelArray()
{
    grid().arrangeColumns();
}

// Adds only the difference, so repeating a call changes nothing: going from 0 to 2 turns ids 1 to
// 3 into 3 to 5, and a second 2 adds 0.
void ReelLayer::setStartingIndex(int index)
{
    // Reels made afresh have already been given the index kept from before.
    for (const auto& reel : getReelArray())
        reel->reelID += index - m_startingIndex;
    // Stored after the loop, because getReelArray may rebuild the reels and add the earlier index
    // to them.
    m_startingIndex = index;
    populateIndependentReelArray();
}

Shared<SlotReel> ReelLayer::getSlotReelAt(int reelID, int row)
{
    return grid().reelAt(reelID, row);
}

bool ReelLayer::hasSlotReelAt(int reelID, int row)
{
    return static_cast<bool>(getSlotReelAt(reelID, row));
}

int ReelLayer::getVisibleSymbolsCountAt(int reelID)
{
    return getVisibleSymbolsAt(reelID).count();
}

List<Shared<SlotSymbol>> ReelLayer::getVisibleSymbolsAt(int reelID)
{
    return grid().visibleSymbolsAt(reelID);
}

int ReelLayer::getReelRootsLength()
{
    return grid().isIndependent() ? grid().columnCount() : reelRoots.count();
}

Ref<SceneObject> ReelLayer::getReelRootAt(int reelID, int row)
{
    if (reelRoots.empty()) {
        logError("Trying to get the reel roots Length before they are set in the engine.");
        return nullptr;
    }
    const int index = grid().rootIndexOf(reelID, row);
    return reelRoots.hasIndex(index) ? reelRoots[index] : nullptr;
}

int ReelLayer::getRawReelID(int reelID, int row, bool isIndpendentSequentialIndex)
{
    return m_reelSetData ? grid().rawIndexOf(reelID, row, isIndpendentSequentialIndex) : -1;
}

void ReelLayer::rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row)
{
    grid().splitRawIndex(rawReelID, reelID, row);
}

void ReelLayer::setReelInfo(const Shared<SlotOutcome>& outcome)
{
    setReelStops(outcome);
    setReplacementSymbols(outcome);
}

void ReelLayer::setReelStops(const Shared<SlotOutcome>& outcome)
{
    const List<Shared<JSON>> mutations = outcome->getMutations();
    if (layer == BASE_LAYER)
        setStops(outcome->getReelStops());
    else if (!mutations.empty())
        reelToStopDict = mutations.front()->getIntIntDict("foreground_reel_stops");
}

void ReelLayer::setStops(const List<int>& stops)
{
    reelToStopDict.clear();
    for (int i = 0; i < stops.count(); ++i)
        reelToStopDict.add(i, stops[i]);
}

int ReelLayer::stopAtKey(int key) const
{
    if (reelToStopDict.empty())
        logError("Trying to get reel stop before data has been set.");
    else if (!reelToStopDict.contains(key))
        logError(formatText("ReelLayer: the outcome has no stop for reel {0} of layer {1}", key, layer));
    // Both logged cases end here with -1.
    return reelToStopDict.valueOr(key, -1);
}

int ReelLayer::getReelStopAt(int reelID)
{
    // A column without a reel in this layer gives -1 silently. An empty dictionary is tested
    // first, so that stopAtKey logs it whether or not the reel exists.
    return reelToStopDict.empty() || hasSlotReelAt(reelID) ? stopAtKey(reelID) : -1;
}

int ReelLayer::getStopIndexForReel(const Shared<SlotReel>& reel)
{
    // Independent cells have stop keys counted through all the cells; whole reels use their
    // column.
    return grid().isIndependent() ? stopAtKey(grid().stopKeyOf(*reel)) : getReelStopAt(reel->reelID - 1);
}

bool ReelLayer::stopReelSpinAt(int reelID)
{
    const Shared<SlotReel> reel = getSlotReelAt(reelID);
    if (!reel)
        return false;
    // The reel is told to stop before the game hears of it, so the game's handler meets a reel
    // that already has its stop.
    reel->stopReelSpin(stopAtKey(reelID));
    reelGame->onSpecificReelStopping(reel);
    return true;
}

void ReelLayer::setReplacementSymbols(const Shared<SlotOutcome>& outcome)
{
    const List<Shared<JSON>> mutations = outcome->getMutations();
    if (mutations.empty())
        return;

    const ReplacementMap mega = mutations.front()->getStringStringDict("replace_symbols.mega_symbols");
    ReplacementMap normal = mutations.front()->getStringStringDict("replace_symbols.normal_symbols");
    for (const auto& [name, replacement] : mega) {
        // A symbol mapped in both lists keeps its mega mapping: with M1 in each, the normal entry
        // is removed and the clash logged.
        if (normal.remove(name))
            logError("The replacement info should not contain duplicate mappings. Investigate!");
    }
    setReplacementSymbols(normal, mega);
}

void ReelLayer::setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega)
{
    for (const auto& reel : getAllReels())
        reel->setReplacementSymbols(normal, mega);
}

void ReelLayer::setReplacementSymbolMap(const ReplacementMap& normal, const ReplacementMap& mega)
{
    for (const auto& reel : getAllReels())
        reel->setReplacementSymbolMap(normal, mega);
}

void ReelLayer::update()
{
    // Walks a copy, so the loop holds if a reel's update leads to a rebuild of the list.
    for (const auto& reel : Reels(getReelArray()))
        reel->frameUpdate();
}

} // namespace casino
