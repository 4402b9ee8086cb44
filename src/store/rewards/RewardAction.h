#pragma once

#include "core/Prelude.h"

namespace casino {

/// Requests about rewards.
class RewardAction {
public:
    // TODO(rewards): not built yet; these members answer as an inactive feature would.
    static void validateReward(const std::string& accessKey) {}
};

} // namespace casino
