#pragma once

#include "features/dailybonus/superstreak/DbsThrowBonus.h"

namespace casino {

/// The super streak's thrown bonus; it flies as the daily bonus's own.
class SuperStreakThrowBonus : public DbsThrowBonus {
public:
    static void describe(Description<SuperStreakThrowBonus>& type) {}
};

} // namespace casino
