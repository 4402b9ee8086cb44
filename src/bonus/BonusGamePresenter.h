#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Shows a bonus game and pays it out.
class BonusGamePresenter : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): present the game. Until then these members answer as an inactive feature would.
    static void AddBonusEventIdentifier(const std::string& identifier, int game) {}
    static Held<BonusGamePresenter> instance() { return nullptr; }
    static void setInstance(const Ref<BonusGamePresenter>& presenter) {}
    virtual void gameEnded() {}
    static inline int64_t carryoverMultiplier = 0;
    int64_t currentPayout = 0;
    bool useMultiplier = false;
};

} // namespace casino
