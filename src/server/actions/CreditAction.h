#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// Asks the server for credits that the player has earned.
class CreditAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr int NO_PAYOUT_NUMBER = -1;

    // TODO(store): the actions for purchases and gifts.
    static void claimTimerCredits(int payoutNumber, const std::string& bonusStr, bool autoCollect);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string bonus;
    int payoutNumber = NO_PAYOUT_NUMBER;
    bool autoCollect = false;
};

} // namespace casino
