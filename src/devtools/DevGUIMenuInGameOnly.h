#pragma once

#include "core/Prelude.h"

namespace casino {

/// The developer panel's page for the machine that is being played.
class DevGUIMenuInGameOnly {
public:
    // TODO(devtools): not built yet; these members answer as an inactive feature would.
    static inline std::string slotOutcomeString;
};

} // namespace casino
