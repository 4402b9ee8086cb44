#pragma once

#include "slots/games/layered/SlidingSlotBaseGame.h"

namespace casino {

/// The base game of a machine in which every cell of a five by five grid is a reel of its own, stopping one by one.
class IndependentReelBaseGame : public SlidingSlotBaseGame {
public:
    static constexpr const char* REEL_ANTICIPATION_KILL_JOY_SOUND_KEY = "independent_reel_kill_bonus";
    static constexpr const char* BONUS_SYMBOL_FANFARE_KEY_PREFIX = "bonus_symbol_fanfare";

    static void describe(Description<IndependentReelBaseGame>& type);

    void setReelStopOrder() override;
    bool isGameWithSyncedReels() override { return false; }
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    Routine finishLoading(Shared<JSON> slotGameStartedData) override;
    Routine playBonusAcquiredEffects() override;
    /// The sizes give each column's visible symbol sizes, cell by cell.
    Ref<SceneObject> getReelRootsAtWhileApplicationNotRunning(
        int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes) override;

    /// Symbol name to how many of it the pool holds before the game comes up.
    OrderedMap<std::string, int> symbolCacheDictionary;
    /// The cells, as reel index and row, whose stop sounds tell of a bonus coming or not. The last one tells of none.
    List<Vector2int> anticipationReelPositions = {{4, 2}};
    bool isMovingBonusSymbolsToSlotOverlay = false;
};

} // namespace casino
