#pragma once

#include "core/Prelude.h"

namespace casino {

/// Offers the sister product's unlock.
class XPromoPQNSlotsUnlockDialog {
public:
    // TODO(prompts): not built yet; these members answer as an inactive feature would.
    static void checkPromo(bool isStartup) {}
};

} // namespace casino
