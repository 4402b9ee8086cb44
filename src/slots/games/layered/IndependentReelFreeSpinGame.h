#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins of a machine in which every cell is a reel, on one layer.
class IndependentReelFreeSpinGame : public FreeSpinGame {
public:
    static void describe(Description<IndependentReelFreeSpinGame>& type);

    void setReelStopOrder() override;
    Ref<SceneObject> getReelRootsAtWhileApplicationNotRunning(
        int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes) override;
    void initFreespins() override;
    void beginFreeSpinMusic() override;

    OrderedMap<std::string, int> symbolCacheDictionary;
};

} // namespace casino
