#pragma once

#include "slots/data/SlotTypes.h"
#include "slots/engine/StopInfo.h"

namespace casino {

class JSON;
class ReelGame;
class ReelLayer;
class ReelSetData;
class SlotBaseGame;
class SlotOutcome;

/// Builds the reel sets of a layered machine's layers from the game's start data. The layered, sliding and multi-game
/// machines read the same entries, and differ only in the rules below.
class LayeredReelInfo {
public:
    using Layers = List<Shared<ReelLayer>>;

    struct Rules {
        /// The entry types that the game applies, such as "foreground" and "background".
        List<std::string> types;
        /// The base game builds a layer's reels before its replacements are ready, and marks them ready afterwards.
        bool marksReplacementsReady = false;
        /// A normal mapping is kept even where a mega mapping names the same symbol.
        bool allowsDuplicateMappings = false;
    };

    /// The first layer with that number, or none with a warning.
    static Shared<ReelLayer> layerNumbered(const Layers& layers, int number);
    /// Gives each layer the reel set of the entries that name it, shifts its reel ids and hands it its replacements.
    static void applyEntries(
        ReelGame& game, const Layers& layers, const List<Shared<JSON>>& reelInfo, const Rules& rules);
    static void readReplacements(
        const Shared<JSON>& replaceSymbols, bool allowsDuplicateMappings, ReplacementMap& normal, ReplacementMap& mega);
    /// Layer position to reel set key. The message, which names the kind of machine, is followed by the place wanted.
    static void applyInitialReelSets(ReelGame& game, const Layers& layers, const OrderedMap<int, std::string>& reelSets,
        const char* missingLayerMessage);
    /// The first reel behind, then the four in front, then the other reels behind.
    static StopOrder frontOverMiddleStopOrder();
    /// The reels of every layer in a column stop together, column by column from the left.
    static StopOrder columnStopOrder(int columns);
    /// Each layer made again as a layer of another kind, which takes over all that describes it.
    template <typename Kind>
    static Layers copiesOf(const Layers& layers)
    {
        Layers copies;
        for (const Shared<ReelLayer>& layer : layers)
            copies.push_back(makeShared<Kind>(layer));
        return copies;
    }
    /// The layer's own spacing, unless it has none.
    static float spacingAt(const Layers& layers, int reelID, int layer, float gameSpacing);
    /// The object of a reel of the layer at a place in the list.
    static Ref<SceneObject> reelObjectAt(const Layers& layers, int reelIndex, int layerIndex);
    /// The object of a reel, counting the reels of all layers in the order of the list.
    static Ref<SceneObject> reelObjectAcross(const Layers& layers, int index);
    /// The spin's own bonus while it has not been taken, else the first bonus that a layer won, taken from the list
    /// when asked; none, with an error, when no bonus is left.
    static Shared<SlotOutcome> takeBonusOutcome(SlotBaseGame& game, bool shouldRemoveLayeredOutcome);
    /// The layer at an array position, for the reel setup tool. Checks both indexes.
    static Ref<SceneObject> rootAt(const Layers& layers, int reelID, int layer);

    static constexpr const char* DUPLICATE_MAPPING =
        "The replacement info should not contain duplicate mappings. Investigate!";
};

} // namespace casino
