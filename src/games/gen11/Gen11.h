#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The temple base game. Its own part is a developer key for each of the tigress's four free spins.
class Gen11 : public SlotBaseGame {
public:
    static void describe(Description<Gen11>& type);

    void touchKey(KeyCode keyCode) override;

    ForcedOutcomeTable M1_FORCED_OUTCOME;
    ForcedOutcomeTable M2_FORCED_OUTCOME;
    ForcedOutcomeTable M3_FORCED_OUTCOME;
    ForcedOutcomeTable M4_FORCED_OUTCOME;

protected:
    void onCreate() override;
};

} // namespace casino
