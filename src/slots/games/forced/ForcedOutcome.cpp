/*
 * Holds the stops that a test spin requests, as one stop per reel, as stops per layer, or as
 * single cells. Symbol names are an alternative input, turned into reel stops by searching the
 * strips of the running base game. Layer stops are stored as text and become numbers again when
 * they are read for a spin.
 */
#include "slots/games/forced/ForcedOutcome.h"

#include "platform/base/OrderedMap.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelData.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

// Layer 1 with stops {0: 12, 2: 7} is stored as "1" and {"0": "12", "2": "7"}.
// getLayerToReelToStopDict reverses this.
ForcedLayerOutcomeInfo::ForcedLayerOutcomeInfo(int layerNumber, const OrderedMap<int, int>& stops)
    : layer(std::to_string(layerNumber))
{
    for (const auto& [reel, stop] : stops)
        reelToStops[std::to_string(reel)] = std::to_string(stop);
}

void ForcedLayerOutcomeInfo::describe(Description<ForcedLayerOutcomeInfo>& type)
{
    type.field("layer", &ForcedLayerOutcomeInfo::layer).field("reelToStops", &ForcedLayerOutcomeInfo::reelToStops);
}

void ForcedIndependentReelInfo::describe(Description<ForcedIndependentReelInfo>& type)
{
    type.field("stop", &ForcedIndependentReelInfo::stop)
        .field("reel", &ForcedIndependentReelInfo::reel)
        .field("position", &ForcedIndependentReelInfo::position);
}

ForcedOutcome::ForcedOutcome(int tierId, List<int> outcomes, List<ForcedLayerOutcomeInfo> layerInfos)
    : tierId(tierId)
    , outcomes(std::move(outcomes))
    , focedLayerOutcomeInfos(std::move(layerInfos))
{
}

ForcedOutcome::ForcedOutcome(int tierId, List<std::string> symbolNames, std::string reelSetName)
    : tierId(tierId)
    , isUsingSymbolNames(true)
    , symbolNames(std::move(symbolNames))
    , reelSetName(std::move(reelSetName))
{
    // Succeeds only if a base game with an engine already exists. If not, an error is logged and
    // isUsingSymbolNames stays true, so the build can be called again later.
    buildForcedOutcomeUsingSymbolNames();
}

ForcedOutcome::ForcedOutcome(int tierId, List<ForcedLayerOutcomeInfo> layerInfos)
    : tierId(tierId)
    , focedLayerOutcomeInfos(std::move(layerInfos))
{
}

ForcedOutcome::ForcedOutcome(int tierId, List<ForcedIndependentReelInfo> independentReelInfos)
    : tierId(tierId)
    , forcedIndependentReelInfos(std::move(independentReelInfos))
{
}

void ForcedOutcome::describe(Description<ForcedOutcome>& type)
{
    type.field("tierId", &ForcedOutcome::tierId)
        .field("outcomes", &ForcedOutcome::outcomes)
        .field("focedLayerOutcomeInfos", &ForcedOutcome::focedLayerOutcomeInfos)
        .field("forcedIndependentReelInfos", &ForcedOutcome::forcedIndependentReelInfos)
        .field("fakeServerMessage", &ForcedOutcome::fakeServerMessage)
        .field("isUsingSymbolNames", &ForcedOutcome::isUsingSymbolNames)
        .field("symbolNames", &ForcedOutcome::symbolNames)
        .field("reelSetName", &ForcedOutcome::reelSetName);
}

// Plain stops now count, so the flag is lowered and a later build by symbol names is refused. The
// names themselves are kept.
void ForcedOutcome::updateForcedOutcome(int newTierId, List<int> newOutcomes)
{
    tierId = newTierId;
    outcomes = std::move(newOutcomes);
    isUsingSymbolNames = false;
}

void ForcedOutcome::buildForcedOutcomeUsingSymbolNames()
{
    const std::string where = "buildForcedOutcomeUsingSymbolNames() - ";
    if (!isUsingSymbolNames) {
        logError(where + "Trying to build a forced outcome that didn't say it was using symbol names!");
        return;
    }
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // No game, no engine and an unknown reel set all end as null here, and so share the one error
    // below.
    const Shared<ReelSetData> reelSet = game && game->engine ? game->slotGameData->findReelSet(reelSetName) : nullptr;
    if (!reelSet) {
        logError(where + "Couldn't find data for reelSetName: " + reelSetName);
        return;
    }

    List<int> stops;
    for (const Shared<ReelData>& reel : reelSet->reelDataList) {
        // Taken before the push, the count of stops is the index of the current reel. Names beyond
        // the last reel are ignored.
        const int index = stops.count();
        const std::string name = symbolNames.hasIndex(index) ? symbolNames[index] : "";
        // The stop is the symbol's index on the strip: "C" on a strip of A, B, C gives 2. Stops
        // gather in a local list, so a failure on a later reel leaves the earlier outcomes
        // untouched.
        stops.push_back(reel->reelStrip->symbols.indexOf(name));
        if (stops.back() < 0) {
            logError(where
                + formatText("Couldn't find symbol: {0} for reel: {1} of reelSetName: {2}", name, index, reelSetName));
            return;
        }
    }
    updateForcedOutcome(tierId, stops);
}

// Entries for the same layer are merged, and the later one wins for a shared reel: layer "1" with
// {"0": "4"} and then {"0": "9", "1": "3"} gives {1: {0: 9, 1: 3}}. Text that does not begin with
// a number makes std::stoi throw.
SlotAction::LayerStops ForcedOutcome::getLayerToReelToStopDict() const
{
    SlotAction::LayerStops layers;
    for (const ForcedLayerOutcomeInfo& info : focedLayerOutcomeInfos) {
        for (const auto& [reel, stop] : info.reelToStops)
            layers[std::stoi(info.layer)][std::stoi(reel)] = std::stoi(stop);
    }
    return layers;
}

SlotAction::IndependentStops ForcedOutcome::getIndependentEndData() const
{
    SlotAction::IndependentStops cells;
    // One map per cell, in list order; without cells the result is empty.
    for (const ForcedIndependentReelInfo& info : forcedIndependentReelInfos)
        cells.push_back({{"stop", info.stop}, {"reel", info.reel}, {"position", info.position}});
    return cells;
}

void ForcedOutcome::convertForcedLayerOutcomeInfoDictionariesToSerializedLists()
{
    // Iterates by reference, because the conversion must change the stored entries and not copies
    // of them.
    for (ForcedLayerOutcomeInfo& info : focedLayerOutcomeInfos)
        info.convertDictionaryToSerializedList();
}

} // namespace casino
