#pragma once

#include "core/Prelude.h"
#include "core/collections/SerializableDictionary.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ReelGame;

/// An authoring aid beside a reel game: it lays sample symbols and pay boxes out on a machine that is not running.
/// In play it switches itself off.
class ReelSetup : public RuxoCoroutineBehaviour {
public:
    /// Reel index to the heights of its cells, from the top.
    using CellHeights = OrderedMap<int, List<int>>;

    struct PayBoxInformation {
        static void describe(Description<PayBoxInformation>& type);

        Ref<SceneObject> payBoxScript;
        bool showPayboxes = false;
        List<int> reelSizes;
    };

    struct LayerInformation {
        static void describe(Description<LayerInformation>& type);

        /// From the top; each row is the names of its symbols with a space between.
        List<std::string> reelRows;
        SerializableDictionaryOfIntToIntList independentReelVisibleSymbolSizes;
        int layer = 0;
        PayBoxInformation payBoxInfo;
    };

    static void describe(Description<ReelSetup>& type);

    /// The row, counted from the bottom of its reel, as a row of the cell that holds it.
    static int getIndependentReelCenterPositionOffset(
        int reelIndex, int boxIndex, const CellHeights& independentReelVisibleSymbolSizes);

    Ref<ReelGame> reelGame() const;
    /// A layout tool calls this after each change.
    void updatePreview();

    bool createPreviewSymbols = false;
    List<LayerInformation> layerInformation;
    List<Ref<SceneObject>> symbols;
    bool isIndpendentReelGame = false;

protected:
    void onCreate() override;

private:
    /// Each layer's roots with their world positions.
    using Layout = List<List<std::pair<Ref<SceneObject>, Vec3>>>;

    Layout currentLayout() const;
    void redrawMovedPayBoxes();
    void addPreviewSymbol(const LayerInformation& entry, const std::string& name, int reel, int rowFromTop);

    std::optional<Layout> prevReelRootsByLayer;
};

} // namespace casino
