/*
 * Answers the engine's questions about reels, roots and symbols by passing them to a layer or by
 * merging several layers from back to front. Layers are looked up by their own number, not by
 * their place in the list. A negative layer number means different things: the front layer for a
 * single reel, the base layer for most other lookups, and all layers merged for visible symbols.
 * An outcome is taken by the engine first and then handed to the layers.
 */
#include "slots/engine/LayeredSlotEngine.h"

#include "platform/base/Format.h"
#include "slots/data/ReelSetData.h"

#include <algorithm>

namespace casino {

void LayeredSlotEngine::setReelLayers(const List<Shared<ReelLayer>>& layers)
{
    // An empty list is refused and the previous layers stay in use.
    if (layers.empty()) {
        logError("Cannot set ReelSet data, no Sliding Layers passed.");
        return;
    }
    reelLayers = layers;
    numberOfLayers = layers.count();
    if (isStopped())
        resetReelStoppedFlags();
}

Shared<ReelLayer> LayeredSlotEngine::getReelLayerAt(int layer) const
{
    const auto found = std::ranges::find_if(reelLayers, [&](const auto& each) { return each->layer == layer; });
    return found == reelLayers.end() ? nullptr : *found;
}

// Negative numbers become the base layer, but a positive number that no layer has still gives
// null.
Shared<ReelLayer> LayeredSlotEngine::layerOrBase(int layer) const
{
    return getReelLayerAt(std::max(layer, ReelLayer::BASE_LAYER));
}

List<Shared<ReelLayer>> LayeredSlotEngine::layersFromBack() const
{
    List<Shared<ReelLayer>> layers = reelLayers;
    // Sorts a copy, so the order of reelLayers is untouched; layers with equal numbers keep their
    // list order.
    std::ranges::stable_sort(layers, {}, [](const auto& each) { return each->layer; });
    return layers;
}

// The highest layer with a reel at the cell wins: if layers 0 and 1 have it and layer 2 does not,
// the result is layer 1. With no match it is the base layer, which may be null.
Shared<ReelLayer> LayeredSlotEngine::frontLayerAt(int reelID, int row) const
{
    Shared<ReelLayer> front = getReelLayerAt(ReelLayer::BASE_LAYER);
    for (const auto& layer : layersFromBack()) {
        if (layer->hasSlotReelAt(reelID, row))
            front = layer;
    }
    return front;
}

void LayeredSlotEngine::tempPostReelSetDataChangedHandler()
{
    updateDataLinkedReelList();
    // The list above is refreshed on every call, but the reels are linked to their left neighbours
    // on the base layer only the first time.
    if (std::exchange(haveLayersBeenLinked, true))
        return;

    for (const auto& reel : getAllSlotReels())
        linkReelsInLinkedReelsOverride(findReelAt({reel->reelID - 1, reel->position(), ReelLayer::BASE_LAYER}), reel);
}

Shared<ReelSetData> LayeredSlotEngine::reelSetData() const
{
    const Shared<ReelLayer> base = getReelLayerAt(ReelLayer::BASE_LAYER);
    return base ? base->reelSetData() : nullptr;
}

std::string LayeredSlotEngine::getPayLineSet(int layer) const
{
    const Shared<ReelLayer> found = layerOrBase(layer);
    // A layer that is absent or has no data yet borrows the base layer's reel set.
    const Shared<ReelSetData> reelSet = found && found->reelSetData() ? found->reelSetData() : reelSetData();
    return reelSet ? reelSet->payLineSet : "";
}

void LayeredSlotEngine::updateReels()
{
    // Walks a copy, so the loop stays valid if an update leads to setReelLayers replacing the
    // list.
    for (const auto& layer : List<Shared<ReelLayer>>(reelLayers))
        layer->update();
}

void LayeredSlotEngine::handleOutcomeBeforeSetReelSet(const Shared<SlotOutcome>& nextOutcome)
{
    // Modules may ask what the reels will show before the engine itself is given the outcome.
    for (const auto& layer : reelLayers)
        layer->setReelStops(nextOutcome);
}

void LayeredSlotEngine::updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    // Must come first, since the layers below are given the engine's outcome field and not the
    // argument.
    takeOutcome(nextOutcome);
    for (const auto& layer : reelLayers)
        layer->setReelInfo(outcome);
    markAnticipationReels(getAllSlotReels());
    installReplacementStrips(getReelArrayByLayer(ReelLayer::BASE_LAYER));
}

int LayeredSlotEngine::getStopIndexForReel(const Shared<SlotReel>& reel)
{
    const Shared<ReelLayer> layer = reel ? getReelLayerAt(reel->layer) : nullptr;
    return layer ? layer->getStopIndexForReel(reel) : -1;
}

SlotEngine::Reels LayeredSlotEngine::getReelArray()
{
    // The merge below keeps a single reel per reelID, so independent reels bypass it and come from
    // the base layer alone.
    if (const auto reelSet = reelSetData(); reelSet && reelSet->isIndependentReels)
        return getReelArrayByLayer(ReelLayer::BASE_LAYER);

    OrderedMap<int, Shared<SlotReel>> frontReels;
    for (const auto& layer : layersFromBack()) {
        // Later layers overwrite earlier ones: with base reels 0 to 4 and layer 1 holding 1 to 3,
        // the result takes 0 and 4 from the base and 1 to 3 from layer 1.
        for (const auto& reel : layer->getReelArray())
            frontReels.set(reel->reelID, reel);
    }
    Reels reels = frontReels.values();
    std::ranges::sort(reels, {}, [](const auto& reel) { return reel->reelID; });
    return reels;
}

SlotEngine::Reels LayeredSlotEngine::getReelArrayByLayer(int layer)
{
    const Shared<ReelLayer> found = layerOrBase(layer);
    return found ? found->getReelArray() : Reels();
}

// Includes reels covered by a layer in front, so a reelID can occur more than once.
SlotEngine::Reels LayeredSlotEngine::getAllSlotReels()
{
    Reels reels;
    for (const auto& layer : reelLayers)
        reels.append(layer->getAllReels());
    return reels;
}

List<SlotEngine::Reels> LayeredSlotEngine::independentReelArray()
{
    const Shared<ReelLayer> base = getReelLayerAt(ReelLayer::BASE_LAYER);
    return base ? base->independentReelArray() : List<Reels>();
}

Shared<SlotReel> LayeredSlotEngine::getSlotReelAt(int reelID, int row, int layer)
{
    const Shared<ReelLayer> found = layer < 0 ? frontLayerAt(reelID, row) : getReelLayerAt(layer);
    if (!found) {
        logError("No Layer found for " + toText(layer) + ".");
        return nullptr;
    }
    return found->getSlotReelAt(reelID, row);
}

// Unlike getSlotReelAt, it gives null for an unknown layer without logging, and a negative layer
// does not select the front one.
Shared<SlotReel> LayeredSlotEngine::findReelAt(const StopInfo& cell)
{
    const Shared<ReelLayer> layer = getReelLayerAt(cell.layer);
    return layer ? layer->getSlotReelAt(cell.reelID, cell.row) : nullptr;
}

Ref<SceneObject> LayeredSlotEngine::getReelRootsAt(int reelID, int row, int layer)
{
    // The base layer spans the machine and stands still, so it is where paylines and overlays are measured.
    Shared<ReelLayer> found = layerOrBase(layer);
    // The front layer is asked only when no layer was named and the base layer has no raw ID for
    // the cell.
    if (layer < 0 && found && found->getRawReelID(reelID, row) < 0)
        found = frontLayerAt(reelID, row);
    if (!found) {
        logError("No layer set for " + toText(layer));
        return nullptr;
    }
    return found->getReelRootAt(reelID, row);
}

int LayeredSlotEngine::getReelRootsLength(int layer)
{
    const Shared<ReelLayer> found = layerOrBase(layer);
    if (!found) {
        logError("No layer set for base layer (0)");
        return -1;
    }
    return found->getReelRootsLength();
}

int LayeredSlotEngine::getRawReelID(int reelID, int row, int layer, bool isIndpendentSequentialIndex)
{
    const Shared<ReelLayer> found = layerOrBase(layer);
    return found ? found->getRawReelID(reelID, row, isIndpendentSequentialIndex) : -1;
}

void LayeredSlotEngine::rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row, int layer)
{
    // Set beforehand, so that an unknown layer leaves the raw ID as the reel and -1 as the row.
    reelID = rawReelID;
    row = -1;
    if (const Shared<ReelLayer> found = layerOrBase(layer))
        found->rawReelIDToStandardReelID(rawReelID, reelID, row);
}

SlotEngine::Symbols LayeredSlotEngine::getVisibleSymbolsAt(int reelID, int layer)
{
    Symbols column;
    for (const auto& each : layersFromBack()) {
        if (layer >= 0 && each->layer != layer)
            continue;

        const Symbols covering = each->getVisibleSymbolsAt(reelID);
        // A layer whose column has another length restarts the column at that length, dropping the
        // symbols gathered behind it; an empty column changes nothing.
        if (!covering.empty() && covering.count() != column.count())
            column.assign(covering.size(), nullptr);
        for (int row = 0; row < covering.count(); ++row) {
            // Null cells let the symbol behind show through: A, B, C covered by null, D, null
            // gives A, D, C. A cell that no layer fills stays null in the result.
            if (covering[row])
                column[row] = covering[row];
        }
    }

    // A narrow layer has nothing in some columns, which is no mistake.
    if (column.empty() && !getReelArray().hasIndex(reelID))
        reportMissingReel(reelID, getReelArray().count());
    return column;
}

} // namespace casino
