#pragma once

#include "features/dailybonus/superstreak/DbsDayBox.h"

namespace casino {

/// A day of the super streak, whose amounts are shown in the edition's currency.
class SuperStreakDayBox : public DbsDayBox {
public:
    static void describe(Description<SuperStreakDayBox>& type) {}

protected:
    std::string bonusText() const override;
};

} // namespace casino
