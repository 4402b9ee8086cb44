#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The emerald curtain's free spins: a reel-tall wild stands on the last reel and walks one reel to the left with each
/// spin, making the reel it stands on wild.
class ozFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<ozFreeSpins>& type);

    static constexpr float PRESPIN_PHRASE_DELAY = 1.0f;
    static constexpr float WILD_SYMBOL_MOVE_TIME = 1.0f;
    static constexpr const char* PRESPIN_PHRASE = "dogoodluck";
    static constexpr const char* WILD_SYMBOL_MOVING = "WildSymbolMoves1";
    static constexpr const char* WILD_SYMBOL_STOPPING = "WildSymbolStopsClick";
    static constexpr int FIRST_WILD_REEL = 4;

    void initFreespins() override;
    Routine doReelsStopped() override;
    void startNextFreespin() override;
    /// The engine forgets its wild reels as the reels start, so the walked one is laid again when the outcome comes.
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;

    Ref<SceneObject> expandedWildSymbol;
    int moveCounter = 0;

private:
    void walkTheWild();
    List<int> walkedReels;
    float reelRootX(int reelIndex);
};

} // namespace casino
