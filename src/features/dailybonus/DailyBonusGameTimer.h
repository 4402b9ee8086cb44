#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The wait for the next daily bonus.
class DailyBonusGameTimer {
public:
    // TODO(daily bonus): count down. Until then these members answer as an inactive feature would.
    explicit DailyBonusGameTimer(const Shared<JSON>& data) {}
};

} // namespace casino
