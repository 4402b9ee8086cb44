#pragma once

#include "core/Prelude.h"

namespace casino {

/// The base of every bonus game.
class ChallengeGame {
public:
    // TODO(bonus games): not built yet; these members answer as an inactive feature would.
    std::string getRollupSound() { return {}; }
    std::string getRollupTermSound() { return {}; }
    static Held<ChallengeGame> instance() { return nullptr; }
};

} // namespace casino
