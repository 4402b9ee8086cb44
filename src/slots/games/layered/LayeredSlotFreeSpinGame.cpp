/*
 * Runs free spins on a list of reel layers that the engine, the reel-set code and the swipe set-up
 * share. A new reel-set key is looked up first, then the layers are tied to this game and handed
 * to the engine, then each is given its reels from the reel info or, failing that, from the
 * initial reel sets. The engine hears of the change last, once the layers are filled. Lookups by
 * layer or reel go through LayeredReelInfo.
 */
#include "slots/games/layered/LayeredSlotFreeSpinGame.h"

#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(LayeredSlotFreeSpinGame, FreeSpinGame);

void LayeredSlotFreeSpinGame::describe(Description<LayeredSlotFreeSpinGame>& type)
{
    type.field("reelLayers", &LayeredSlotFreeSpinGame::reelLayers);
}

void LayeredSlotFreeSpinGame::setEngine(const std::string& payTableKey)
{
    engine = makeShared<LayeredSlotEngine>(Ref<ReelGame>(this), payTableKey);
}

void LayeredSlotFreeSpinGame::setReelStopOrder()
{
    stopOrder = LayeredReelInfo::frontOverMiddleStopOrder();
}

void LayeredSlotFreeSpinGame::setSwipeableReels()
{
    for (const Shared<ReelLayer>& layer : reelLayers) {
        const auto& reels = layer->getReelArray();
        // Bounded by both lists, so a layer with 5 reels and 3 roots gets swipe components on the
        // first 3 only.
        for (int index = 0; index < reels.count() && index < layer->reelRoots.count(); ++index)
            layer->reelRoots[index]->addComponent<SwipeableReel>()->init(reels[index], this);
    }
}

void LayeredSlotFreeSpinGame::handleSetReelSet(const std::string& reelSetKey)
{
    reelSetData = slotGameData->findReelSet(reelSetKey);
    // An unknown key leaves the layers, the engine and currentReelSetName as they were, but
    // reelSetData is null from here on.
    if (!reelSetData) {
        logError("Unable to find reel set data for key " + reelSetKey);
        return;
    }
    for (const Shared<ReelLayer>& layer : reelLayers)
        layer->reelGame = this;
    // The front layer alone takes the named set directly; the steps below work on the whole list.
    if (!reelLayers.empty())
        reelLayers.front()->setReelSetData(reelSetData);
    const Shared<LayeredSlotEngine> layered = engine.as<LayeredSlotEngine>();
    layered->setReelLayers(reelLayers);

    // The initial reel sets stand in only where there is no reel info at all.
    if (reelInfo && !reelInfo->empty()) {
        LayeredReelInfo::applyEntries(
            *this, reelLayers, *reelInfo, {.types = {"freespin_foreground", "freespin_background"}});
    } else if (const auto reelSets = initialReelSets(); !reelSets.empty()) {
        LayeredReelInfo::applyInitialReelSets(*this, reelLayers, reelSets, "Not enough sliding reels set, expecting ");
    } else {
        logError("No initialReelSet!");
    }

    for (const Shared<ReelLayer>& layer : reelLayers)
        layer->reelGame = this;
    currentReelSetName = reelSetKey;
    setSpinPanelWaysToWin(currentReelSetName);
    layered->tempPostReelSetDataChangedHandler();
}

OrderedMap<int, std::string> LayeredSlotFreeSpinGame::initialReelSets() const
{
    // The running base game comes first. Without one the outcome's own map is used, and without an
    // outcome an empty map, which the caller logs as a missing set.
    if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance())
        return baseGame->freeSpinInitialReelSet;
    return freeSpinsOutcomes ? freeSpinsOutcomes->freeSpinInitialReelSet : OrderedMap<int, std::string>();
}

Shared<ReelLayer> LayeredSlotFreeSpinGame::getReelLayerAt(int index)
{
    return LayeredReelInfo::layerNumbered(reelLayers, index);
}

float LayeredSlotFreeSpinGame::getSymbolVerticalSpacingAt(int reelID, int layer)
{
    return LayeredReelInfo::spacingAt(
        reelLayers, reelID, layer, FreeSpinGame::getSymbolVerticalSpacingAt(reelID, layer));
}

Ref<SceneObject> LayeredSlotFreeSpinGame::getReelRootsAtWhileApplicationNotRunning(
    int reelID, int, int layer, const OrderedMap<int, List<int>>&)
{
    return LayeredReelInfo::rootAt(reelLayers, reelID, layer);
}

} // namespace casino
