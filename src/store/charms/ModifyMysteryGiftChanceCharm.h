#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Raises the chance of a mystery gift while it runs.
class ModifyMysteryGiftChanceCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
