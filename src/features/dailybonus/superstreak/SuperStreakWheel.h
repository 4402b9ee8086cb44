#pragma once

#include "features/dailybonus/superstreak/DtwWheel.h"

namespace casino {

/// A wheel of the super streak's own art; it works as the triple wheel's.
class SuperStreakWheel : public DtwWheel {
public:
    static void describe(Description<SuperStreakWheel>& type) {}
};

} // namespace casino
