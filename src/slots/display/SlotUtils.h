#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

using RollupDelegate = Delegate<void(int64_t)>;

/// The credit rollup, and small helpers of the machines.
class SlotUtils {
public:
    // TODO(win display): roll the credits up. Until then these members answer as an inactive feature would.
    static Routine rollup(int64_t start, int64_t end, RollupDelegate callback, bool playSound = true,
        float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true)
    {
        return {};
    }
    static std::string getBaseSymbolName(const std::string& name) { return name; }
};

} // namespace casino
