#include "server/actions/CreditAction.h"

#include "features/dailybonus/DailyBonusGameTimer.h"
#include "server/ActionPriority.h"

namespace casino {

void CreditAction::claimTimerCredits(int payoutNumber, const std::string& bonusStr, bool autoCollect)
{
    const auto action = makeShared<CreditAction>(ActionPriority::HIGH, "collect_bonus");
    action->bonus = bonusStr;
    action->payoutNumber = payoutNumber;
    action->autoCollect = autoCollect;
    DailyBonusGameTimer::markTimerActionCalled();
    processPendingActions(true);
}

void CreditAction::appendSpecificJSON(std::string& builder) const
{
    appendPropertyJSON(builder, "bonus", bonus);
    if (payoutNumber != NO_PAYOUT_NUMBER)
        appendPropertyJSON(builder, "payout_number", payoutNumber);
    appendPropertyJSON(builder, "auto_collect", autoCollect);
}

} // namespace casino
