#pragma once

#include "core/Prelude.h"

namespace casino {

/// The definition of a buff.
class BuffDef {
public:
    // TODO(buffs): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
    static void init() {}
    static inline bool isStaticBuffDataValid = true;
};

} // namespace casino
