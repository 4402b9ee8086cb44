#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The base game of the dynamite duck machine: plain reels whose testers' keys 1 to 4 force each major's free spins.
class DuckDyn02 : public SlotBaseGame {
public:
    static void describe(Description<DuckDyn02>& type);

    void touchKey(KeyCode keyCode) override;

    ForcedOutcomeTable M1_FORCED_OUTCOME;
    ForcedOutcomeTable M2_FORCED_OUTCOME;
    ForcedOutcomeTable M3_FORCED_OUTCOME;
    ForcedOutcomeTable M4_FORCED_OUTCOME;

protected:
    void onCreate() override;
};

} // namespace casino
