#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Offers a reward for bringing a friend back.
class ReactivateFriendSenderOfferDialog {
public:
    // TODO(friend reactivation): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& offer) {}
};

} // namespace casino
