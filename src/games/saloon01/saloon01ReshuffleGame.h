#pragma once

#include "slots/games/variants/ReshuffleGame.h"

namespace casino {

/// The dealer gathers the cards on the reels and deals them again: each symbol flips away and comes back as the one
/// that the new deal puts there.
class saloon01ReshuffleGame : public ReshuffleGame {
public:
    static void describe(Description<saloon01ReshuffleGame>& type);

    void playPrereshuffleEffects() override;
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override;

private:
    float flipSeconds = 0.18f;
    float dealStagger = 0.05f;
};

} // namespace casino
