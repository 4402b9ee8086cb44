#pragma once

#include "core/Prelude.h"

namespace casino {

/// Multiplies the level-up bonus.
class ModifyLevelupBonusMultiplierBuff {
public:
    // TODO(buffs): apply it. Until then these members answer as an inactive feature would.
    static void init() {}
};

} // namespace casino
