#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The event during which some levels pay more.
class LevelUpBonus {
public:
    // TODO(level-up bonus): not built yet; these members answer as an inactive feature would.
    static bool isBonusActive() { return false; }
    static inline int multiplier = 1;
    static inline std::string patternKey;
    static inline Shared<GameTimerRange> timeRange;
};

} // namespace casino
