#pragma once

#include "core/Prelude.h"

namespace casino {

/// The link to the device's game services.
class GameCenterManager {
public:
    // TODO(services): leaderboards.
    static void reportPlayerWinnings(int64_t amount) {}
};

} // namespace casino
