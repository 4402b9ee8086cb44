#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

/// Multiplies the level-up bonus.
class ModifyLevelupBonusMultiplierBuff : public Buff {
public:
    // TODO(buffs): apply it. Until then these members answer as an inactive feature would.
    static void init() {}
};

} // namespace casino
