#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Requests about the reward for allowing push notifications.
class IncentivizedPushNotificationAction {
public:
    // TODO(notifications): build the class. Until then these members answer as an inactive feature would.
    static void getEligibility(Delegate<void(Shared<JSON>)> callback) {}
    static void grantIncentive(Delegate<void(Shared<JSON>)> callback) {}
};

} // namespace casino
