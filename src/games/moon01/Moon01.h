#pragma once

#include "slots/games/variants/ThreeReelBonusGame.h"

namespace casino {

/// The bakery's base game: a bonus spin says with its own sound whether free spins or the pick bonus follow, and the
/// bonus symbols of the first, third and fifth reels play before it begins.
class Moon01 : public ThreeReelBonusGame {
public:
    static constexpr const char* FREESPIN_SOUND = "SymbolFreespinMoonpies";
    static constexpr const char* PICKEM_SOUND = "SymbolPickBonusMoonpies";

    static void describe(Description<Moon01>& type);

    Moon01();
    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino
