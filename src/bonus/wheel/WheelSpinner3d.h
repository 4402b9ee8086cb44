#pragma once

#include "bonus/wheel/WheelMotion.h"
#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Spins a drum, whose angle is the offset of its texture.
class WheelSpinner3d : public WheelMotion {
public:
    WheelSpinner3d(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw = false);
    void setState(State next) override;

    /// Into 0 to 360.
    float rotFromDeg(float degInput) const override;

protected:
    void showAngle(float degrees) override;
    void onTopSpeed() override;
    void onSlowingDown() override;
    void onRest() override;

private:
    /// The real times, in milliseconds, at which the spin and its present state began.
    int spinTimer = 0;
    int stateTimer = 0;
};

} // namespace casino
