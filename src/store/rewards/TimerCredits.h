#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The credits of timed rewards.
class TimerCredits {
public:
    // TODO(rewards): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
