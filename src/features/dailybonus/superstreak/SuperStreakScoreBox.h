#pragma once

#include "features/dailybonus/superstreak/DbsScoreBox.h"

namespace casino {

/// A line of the super streak's breakdown; it behaves as the daily bonus's own.
class SuperStreakScoreBox : public DbsScoreBox {
public:
    static void describe(Description<SuperStreakScoreBox>& type) {}
};

} // namespace casino
