#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/BonusSymbolForcedKeys.h"

namespace casino {

class SlotSymbol;

/// A base game whose bonus symbols land on reels 1, 3 and 5. When a bonus is won it speaks a line for the kind of
/// bonus, free spins or the other, and animates every bonus symbol on those reels to its end, in place of the
/// engine's bonus effects.
class ThreeReelBonusGame : public SlotBaseGame, public BonusSymbolForcedKeys {
public:
    static void describe(Description<ThreeReelBonusGame>& type);

    Routine playBonusAcquiredEffects() override;
    Routine playBNAnimation();
    void onBonusSymbolAnimationDone(Shared<SlotSymbol> sender);

    int numStartedBonusSymbolAnims = 0;
    int numFinishedBonusSymbolAnims = 0;

protected:
    /// The voice for a free-spin bonus and that for any other.
    ThreeReelBonusGame(std::string freeSpinVoice, std::string otherBonusVoice);

private:
    std::string freeSpinVoice;
    std::string otherBonusVoice;
};

} // namespace casino
