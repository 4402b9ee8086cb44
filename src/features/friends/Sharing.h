#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shares a picture through the device.
class Sharing {
public:
    // TODO(sharing): not built yet; these members answer as an inactive feature would.
    static bool isAvailable() { return false; }
};

} // namespace casino
