#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Multiplies the experience that spins earn.
class ModifyXpMultiplierBuff {
public:
    // TODO(buffs): not built yet; these members answer as an inactive feature would.
    static void xpMultiplierOnEvent(Shared<JSON> data) {}
};

} // namespace casino
