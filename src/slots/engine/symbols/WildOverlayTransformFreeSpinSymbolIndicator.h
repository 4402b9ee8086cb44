#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Shows which symbol turns wild during free spins.
class WildOverlayTransformFreeSpinSymbolIndicator : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WildOverlayTransformFreeSpinSymbolIndicator>& type);

    void setParticleTrailVisible(bool isVisible);
    void playSymbolAnimation(int symbolIndex, bool doSpecialCaseForM1 = false);
    void turnOnSymbolVisual(int symbolIndex);
    std::string getSymbolIdleAnimOverride(int symbolIndex) const;

    /// The symbol shows only once the indicator has flown to its place.
    bool shouldHideSymbolDurningTween = false;
    Ref<Animator> idleAnimator;
    List<Ref<SceneObject>> symbols;
    Ref<SceneObject> particleTrail;
    std::string SYMBOL_IDLE_ANIM_NAME;
    std::string M1_IDLE_ANIM_NAME;
    List<std::string> symbolIdleAnimOverrides;
};

} // namespace casino
