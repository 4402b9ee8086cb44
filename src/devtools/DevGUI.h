#pragma once

#include "core/Prelude.h"

namespace casino {

/// The developer panel.
class DevGUI {
public:
    // TODO(devtools): the panel never opens.
    static bool isActive() { return false; }
    static void setIsActive(bool active) {}
};

} // namespace casino
