#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Multiplies the experience of spins while it runs.
class ModifyXPCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
