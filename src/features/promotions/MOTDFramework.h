#pragma once

#include "core/Prelude.h"

namespace casino {

class LiveData;

/// Chooses the messages of the day.
class MOTDFramework {
public:
    // TODO(promotions): choose the messages. Until then these members answer as an inactive feature would.
    static void init(const Shared<LiveData>& liveData) {}
};

} // namespace casino
