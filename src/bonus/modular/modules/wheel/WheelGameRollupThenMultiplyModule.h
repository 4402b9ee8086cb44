#pragma once

#include "bonus/modular/modules/wheel/NewWheelGameCreditsModule.h"

namespace casino {

class ParticleTrailController;

/// Pays the slice at the lowest bet's worth, then shows it multiplied by the player's bet.
class WheelGameRollupThenMultiplyModule : public NewWheelGameCreditsModule {
public:
    static void describe(Description<WheelGameRollupThenMultiplyModule>& type);

    Routine executeOnSpinComplete() override;
    Routine playMultiplyOnDelay(float delay);
    Routine playParticleTrail();

    Ref<ParticleTrailController> sparkleTrailMultiplierOrigin;
    Ref<SceneObject> sparkleTrailTarget;
    AnimationListController::AnimationInformationList animationsToPlayAfterRollup;
    float delayBeforeMultiply = 0;

private:
    static int64_t reelGameMultiplier();
};

} // namespace casino
