#pragma once

#include "core/Prelude.h"

namespace casino {

/// Offers the subscription.
class SubscriptionMOTD {
public:
    // TODO(subscriptions): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
