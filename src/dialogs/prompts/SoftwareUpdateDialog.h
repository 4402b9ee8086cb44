#pragma once

#include "core/Prelude.h"

namespace casino {

/// Asks the player to update the device's software.
class SoftwareUpdateDialog {
public:
    // TODO(dialogs): show the dialog. Until then these members answer as an inactive feature would.
    static inline std::string instructionUrl;
    static inline std::string minVersion;
};

} // namespace casino
