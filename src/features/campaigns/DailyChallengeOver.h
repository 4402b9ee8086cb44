#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player that the day's challenge has ended.
class DailyChallengeOver {
public:
    // TODO(challenges): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
