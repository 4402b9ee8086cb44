#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// Acknowledges credits that the server has granted, and claims the timer bonus and invite incentives.
class CreditAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr int NO_PAYOUT_NUMBER = -1;
    static constexpr int NO_DAY = -1;
    /// Seconds until the next collect, when a tester sets the timer's day.
    static constexpr int TIME_UNTIL_NEXT_COLLECT = 10;

    static void acceptChallengeCredits(const std::string& eventId);
    static void acceptRefundedCredits(const std::string& eventId);
    /// Tells the server that the player has seen a purchase's credits.
    static void acceptPurchasedItem(const std::string& eventId);
    static void claimTimerCredits(int payoutNumber, const std::string& bonusStr, bool autoCollect);
    static void claimInviteIncentive(const std::string& eventId);
    static void setTimerClaimDay(int day);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string eventId;
    int dayToClaim = NO_DAY;
    std::string bonusStr = "bonus";
    int payoutNumber = NO_PAYOUT_NUMBER;
    bool isAutoCollect = false;
};

} // namespace casino
