#pragma once

#include "core/Prelude.h"

namespace casino {

/// The campaign of the themed lobby.
class VOZCampaign {
public:
    // TODO(campaigns): the campaign itself.
    static inline int unlockLevel = 0;
};

} // namespace casino
