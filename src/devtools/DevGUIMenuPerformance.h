#pragma once

#include "core/Prelude.h"

namespace casino {

/// The developer panel's page on speed and memory.
class DevGUIMenuPerformance {
public:
    // TODO(devtools): not built yet; these members answer as an inactive feature would.
    static void onMemoryWarning() {}
};

} // namespace casino
