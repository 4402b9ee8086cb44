/*
 * Runs a base game whose reels lie on several layers, with a LayeredSlotEngine to drive them.
 * handleSetReelSet does the main work: it ties the layers to the game and the engine, gives them
 * their reel sets, then updates the engine and the spin panel. The lookups pass reelLayers to
 * LayeredReelInfo, which does the searching.
 */
#include "slots/games/layered/LayeredSlotBaseGame.h"

#include "core/json/JSON.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(LayeredSlotBaseGame, SlotBaseGame);

void LayeredSlotBaseGame::describe(Description<LayeredSlotBaseGame>& type)
{
    type.field("reelLayers", &LayeredSlotBaseGame::reelLayers);
}

void LayeredSlotBaseGame::setEngine()
{
    engine = makeShared<LayeredSlotEngine>(Ref<ReelGame>(this));
}

void LayeredSlotBaseGame::setReelStopOrder()
{
    stopOrder = LayeredReelInfo::frontOverMiddleStopOrder();
}

void LayeredSlotBaseGame::handleSetReelSet(const std::string& reelSetKey)
{
    reelSetData = slotGameData->findReelSet(reelSetKey);
    if (!reelSetData) {
        logError("Unable to find reel set data for key " + reelSetKey);
        // Leaves before the layers, the engine and currentReelSetName are touched, but reelSetData
        // is already null by now.
        return;
    }
    // Ties the layers to this game before they go to the engine and receive reel sets.
    for (const Shared<ReelLayer>& layer : reelLayers)
        layer->reelGame = this;
    const Shared<LayeredSlotEngine> layered = engine.as<LayeredSlotEngine>();
    layered->setReelLayers(reelLayers);
    // Only the first layer gets the named set. The steps below can replace it: first the initial
    // sets by position, then the reel info entries by layer number, so the later one wins.
    if (!reelLayers.empty())
        reelLayers.front()->setReelSetData(reelSetData);

    if (reelSetDataJson) {
        LayeredReelInfo::applyInitialReelSets(*this, reelLayers, reelSetDataJson->getIntStringDict("initial_reel_sets"),
            "Not enough layered reels set, expecting ");
        freeSpinInitialReelSet = reelSetDataJson->getIntStringDict("freespin_initial_reel_sets");
    }
    if (reelInfo) {
        LayeredReelInfo::applyEntries(
            *this, reelLayers, *reelInfo, {.types = {"foreground", "background"}, .marksReplacementsReady = true});
    }

    // Comes after all the layers have their sets, so that the engine works from the final ones.
    layered->tempPostReelSetDataChangedHandler();
    currentReelSetName = reelSetKey;
    setSpinPanelWaysToWin(currentReelSetName);
    resetSlotMessage();
}

Shared<ReelLayer> LayeredSlotBaseGame::getReelLayerAt(int index)
{
    // The index is the number a layer carries, not its place in reelLayers.
    return LayeredReelInfo::layerNumbered(reelLayers, index);
}

float LayeredSlotBaseGame::getSymbolVerticalSpacingAt(int reelID, int layer)
{
    // The base game's spacing is the fallback for a missing layer or one with a spacing of 0.
    return LayeredReelInfo::spacingAt(
        reelLayers, reelID, layer, SlotBaseGame::getSymbolVerticalSpacingAt(reelID, layer));
}

Ref<SceneObject> LayeredSlotBaseGame::getReelRootsAtWhileApplicationNotRunning(
    int reelID, int, int layer, const OrderedMap<int, List<int>>&)
{
    // The row and the sizes play no part: a root here belongs to a whole reel.
    return LayeredReelInfo::rootAt(reelLayers, reelID, layer);
}

} // namespace casino
