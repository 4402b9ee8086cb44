#pragma once

#include "core/Prelude.h"

namespace casino {

/// The base game of the machines whose symbols tumble.
class TumbleSlotBaseGame {
public:
    // TODO(cascades): not built yet; these members answer as an inactive feature would.
    float getBaseRollUpTime(int64_t start, int64_t end) const { return 0; }
};

} // namespace casino
