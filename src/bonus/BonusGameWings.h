#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The side panels around a bonus game.
class BonusGameWings : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): show the wings. Until then these members answer as an inactive feature would.
    static Held<BonusGameWings> instance() { return nullptr; }
    void hide() {}
    static void loadTextures(const Ref<Component>& left, const Ref<Component>& right, bool isBigWin) {}
};

} // namespace casino
