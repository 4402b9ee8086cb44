#pragma once

#include "core/Prelude.h"

namespace casino {

/// Wins lapsed friends back.
class ReactivateFriend {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    static void registerReactivateFriendDelegates() {}
};

} // namespace casino
