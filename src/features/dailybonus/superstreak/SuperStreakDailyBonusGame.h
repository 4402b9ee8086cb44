#pragma once

#include "features/dailybonus/superstreak/DailyBonusGame.h"

namespace casino {

/// The base of the super streak's bonus games, which the player may also hurry to their end.
class SuperStreakDailyBonusGame : public DailyBonusGame {
public:
    static void describe(Description<SuperStreakDailyBonusGame>& type) {}

    /// Shows the final result at once and reports the game done.
    virtual void EndNow() {}
};

} // namespace casino
