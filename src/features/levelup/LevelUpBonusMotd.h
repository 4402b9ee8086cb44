#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the level-up bonus.
class LevelUpBonusMotd {
public:
    // TODO(level-up bonus): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
