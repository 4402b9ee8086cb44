/*
 * Registers the super streak's day box and writes its bonus through CreditsEconomy instead of as a
 * bare number.
 */
#include "features/dailybonus/superstreak/SuperStreakDayBox.h"

#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakDayBox, DbsDayBox);

std::string SuperStreakDayBox::bonusText() const
{
    return CreditsEconomy::convertCredits(bonus, true);
}

} // namespace casino
