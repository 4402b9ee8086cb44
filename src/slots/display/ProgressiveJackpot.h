#pragma once

#include "core/Prelude.h"

namespace casino {

/// A progressive jackpot shown on machines.
class ProgressiveJackpot {
public:
    // TODO(jackpots): keep the jackpots. Until then these members answer as an inactive feature would.
    static inline List<std::string> blacklist;
};

} // namespace casino
