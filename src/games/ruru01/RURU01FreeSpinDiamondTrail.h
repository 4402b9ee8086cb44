#pragma once

#include "platform/base/Delegate.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

using FreeSpinDelegate = Delegate<void(int)>;

/// Flies a diamond in two legs, sideways to its reel and then down, bursts where it lands and tells the game which
/// reel it reached. Enabling the component starts the flight.
class RURU01FreeSpinDiamondTrail : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RURU01FreeSpinDiamondTrail>& type);

    void startNextPhase();
    Routine endAnimation();

    Vec3 initialCoords;
    /// Its x is where the sideways leg ends, in the parent's space.
    Vec3 finalCoordsHorizontal;
    /// Its y is where the downward leg ends, in the world.
    Vec3 finalCoordsVertical;
    /// Seconds for both legs together.
    float duration = 3;
    FreeSpinDelegate callback;
    int callbackParam = 0;
    Ref<SceneObject> endAnimationTemplate;

    static constexpr float BURST_SECONDS = 1;

protected:
    void onEnable() override;
};

} // namespace casino
