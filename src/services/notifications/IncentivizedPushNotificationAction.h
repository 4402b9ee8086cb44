#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// The game server's side of the reward for allowing push notifications: whether the player may have it, and the grant.
class IncentivizedPushNotificationAction : public ServerAction {
public:
    static constexpr const char* GET_INCENTIVE_ELIGIBILITY = "pn_incentive_eligible";
    static constexpr const char* GRANT_INCENTIVE = "pn_incentive_update_coin";

    using ServerAction::ServerAction;

    /// Answered by "pn_incentive", whose "eligible" tells.
    static void getEligibility(Delegate<void(Shared<JSON>)> callback);
    /// Answered by "on_incentive_grant".
    static void grantIncentive(Delegate<void(Shared<JSON>)> callback);

protected:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
