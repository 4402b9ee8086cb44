#pragma once

#include "games/hot01/Hot01FreespinModule.h"

namespace casino {

/// Its wilds lock as a wild of their own look, after the wilds already on the reel have played; its sparkles turn to
/// face the spin count and fly straight at it; a banner flickers now and then.
class Qorvex03FreespinModule : public Hot01FreespinModule {
public:
    static void describe(Description<Qorvex03FreespinModule>& type);

    static constexpr const char* STICKY_SYMBOL_NAME = "WD_Locked";
    static constexpr const char* LABEL_ANIMATION_STATE = "Banner FX";

    Routine executeOnPreSpin() override;
    void doAnimateBanner();

protected:
    void onCreate() override;
    Routine loopAnimateAllStickySymbols() override;
    Routine changeSymbolToSticky(int reelID, int position, std::string name) override;
    void animate(Ref<SceneObject> sparkleEffect) override;

    Routine doBaseChangeSymbolToSticky(int reelID, int position);
    Routine animateBanner();
    Routine resetSparkleRotation(Ref<SceneObject> sparkleEffect);
    /// Turns it about z until its up side points at the target.
    static void RotateSparkleEffect(const Ref<SceneObject>& sparkleEffect, Vec3 target);

    float SPARKLE_ROTATE_DELAY = 0;
    Ref<Animator> labelAnimator;
    std::string INTRO_VO = "freespinintro";
    bool firstSpin = true;
};

} // namespace casino
