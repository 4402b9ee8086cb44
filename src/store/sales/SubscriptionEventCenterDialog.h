#pragma once

#include "core/Prelude.h"

namespace casino {

/// Lists a subscriber's benefits.
class SubscriptionEventCenterDialog {
public:
    // TODO(subscriptions): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
