#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Raises the daily limits on accepting gifts while it runs.
class ModifyDailyGiftLimitsCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
