#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Lets the player accept more credit gifts while it runs.
class ModifyDailyGiftAdditiveCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
