#pragma once

#include "core/collections/SerializableDictionary.h"
#include "slots/data/SlotAction.h"

namespace casino {

/// The stops of one layer of a layered machine, with every number as text.
struct ForcedLayerOutcomeInfo {
    ForcedLayerOutcomeInfo() = default;
    ForcedLayerOutcomeInfo(int layerNumber, const OrderedMap<int, int>& stops);

    static void describe(Description<ForcedLayerOutcomeInfo>& type);

    void convertDictionaryToSerializedList() { reelToStops.convertDictionaryToSerializedList(); }

    std::string layer;
    SerializableDictionaryOfStringToString reelToStops;
};

/// The stop of one cell that spins alone.
struct ForcedIndependentReelInfo {
    static void describe(Description<ForcedIndependentReelInfo>& type);

    int stop = 0;
    int reel = 0;
    int position = 0;
};

/// The stops that a tester's spin asks the server for.
class ForcedOutcome {
public:
    ForcedOutcome() = default;
    ForcedOutcome(int tierId, List<int> outcomes, List<ForcedLayerOutcomeInfo> layerInfos = {});
    ForcedOutcome(int tierId, List<std::string> symbolNames, std::string reelSetName);
    ForcedOutcome(int tierId, List<ForcedLayerOutcomeInfo> layerInfos);
    ForcedOutcome(int tierId, List<ForcedIndependentReelInfo> independentReelInfos);

    static void describe(Description<ForcedOutcome>& type);

    void updateForcedOutcome(int newTierId, List<int> newOutcomes);
    /// Finds each reel's symbol on its strip. Changes nothing unless it finds them all.
    void buildForcedOutcomeUsingSymbolNames();
    SlotAction::LayerStops getLayerToReelToStopDict() const;
    SlotAction::IndependentStops getIndependentEndData() const;
    void convertForcedLayerOutcomeInfoDictionariesToSerializedLists();

    int tierId = 0;
    /// One stop for each reel.
    List<int> outcomes;
    List<ForcedLayerOutcomeInfo> focedLayerOutcomeInfos;
    List<ForcedIndependentReelInfo> forcedIndependentReelInfos;
    /// The text of a reply that is played in place of the server's.
    std::string fakeServerMessage;

    /// The stops have yet to be worked out from the symbol that each reel is to land.
    bool isUsingSymbolNames = false;
    List<std::string> symbolNames;
    std::string reelSetName;
};

} // namespace casino
