#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a granted reward.
class GenericRewardGrantDialog {
public:
    // TODO(rewards): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
};

} // namespace casino
