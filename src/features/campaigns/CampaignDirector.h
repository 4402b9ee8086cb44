#pragma once

#include "core/Prelude.h"

namespace casino {

/// Runs the challenge campaigns.
class CampaignDirector {
public:
    // TODO(campaigns): there is no progress to drop yet.
    static void invalidateCachedProgress() {}
};

} // namespace casino
