#pragma once

#include "core/Prelude.h"

namespace casino {

/// The server actions of watch-to-earn.
class WatchToEarnAction {
public:
    // TODO(rewards): tell the server. Until then it answers as an inactive feature would.
    static void markMotdSeen() {}
};

} // namespace casino
