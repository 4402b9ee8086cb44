#pragma once

#include "core/Prelude.h"

namespace casino {

/// Hands over the rewards that the server grants.
class CollectReward {
public:
    // TODO(rewards): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
};

} // namespace casino
