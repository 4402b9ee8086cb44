#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a new level.
class LevelUpDialog {
public:
    // TODO(levelup): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
};

} // namespace casino
