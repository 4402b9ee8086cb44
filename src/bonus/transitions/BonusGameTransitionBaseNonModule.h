#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ReelGameBackground;

/// How a bonus comes into view. It is part of the bonus's own template, and the base game's transition starts it.
class BonusGameTransitionBaseNonModule : public RuxoCoroutineBehaviour {
public:
    virtual void doTransition() {}

protected:
    /// While they are held, free spins do not start their next spin.
    static void holdFreeSpins(bool isHeld);
    static void setAllActive(const List<Ref<SceneObject>>& objects, bool isActive);
    static Ref<SceneObject> wingsOf(const Ref<ReelGameBackground>& background);
};

} // namespace casino
