#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The band machine's base game: the bonus symbols of the fifth reel sound their own notes, and two developer keys
/// land its remix.
class Larkmoor01 : public SlotBaseGame {
public:
    static constexpr const char* BN1_SOUND = "SymbolAnimateLarkmoorBN1";
    static constexpr const char* BN2_SOUND = "SymbolAnimateLarkmoorBN2";

    static void describe(Description<Larkmoor01>& type);

    void touchKey(KeyCode keyCode) override;
    Routine playBonusAcquiredEffects() override;

    ForcedOutcomeTable tornadoForcedOutcomesWithPayline;
    ForcedOutcomeTable tornadoForcedOutcomesWithoutPayline;

protected:
    void onCreate() override;
};

} // namespace casino
