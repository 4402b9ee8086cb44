#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

class JSON;

/// Multiplies the experience that spins earn.
class ModifyXpMultiplierBuff : public Buff {
public:
    // TODO(buffs): not built yet; these members answer as an inactive feature would.
    static void xpMultiplierOnEvent(Shared<JSON> data) {}
};

} // namespace casino
