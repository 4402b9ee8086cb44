#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/MajorForcedKeys.h"

namespace casino {

/// The base game of the dynamite duck machine: plain reels whose testers' keys 1 to 4 force each major's free spins.
class DuckDyn02 : public SlotBaseGame, public MajorForcedKeys {
public:
    static void describe(Description<DuckDyn02>& type);

    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino
