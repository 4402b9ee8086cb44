#pragma once

#include "core/Prelude.h"

namespace casino {

/// The developer panel's page of tools.
class DevGUIMenuTools {
public:
    // TODO(devtools): build the page. Until then these members answer as an inactive feature would.
    static inline bool customLogEditor = false;
    static inline bool customLogErrors = false;
    static inline bool customLogWarnings = false;
    static inline bool customLogLogs = false;
    static inline bool disablePTRAutoSurfacing = false;
};

} // namespace casino
