#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces that every machine is open for a while.
class UnlockAllGamesMotd {
public:
    // TODO(game unlock): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
