#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Shows a bonus game and pays it out.
class BonusGamePresenter : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): present the game. Until then these members answer as an inactive feature would.
    static void AddBonusEventIdentifier(const std::string& identifier, int game) {}
};

} // namespace casino
