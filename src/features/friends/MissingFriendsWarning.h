#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player why some friends are not listed.
class MissingFriendsWarning {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    static void displayIfNecessary() {}
};

} // namespace casino
